#pragma once

#include <QByteArray>
#include <QString>

// Texts of the oldest documents and preference files were stored in the
// Mac Roman encoding. The low half is ASCII; each high byte stands for one
// character of Apple's table (0xDB the euro sign, 0xF0 the Apple logo U+F8FF).
namespace framework::MacRoman {

QString ToUnicode(const QByteArray& bytes);

} // namespace framework::MacRoman
