#pragma once

#include <QByteArray>
#include <QString>

namespace framework {

// File names as the system keeps them: bytes, which need not be UTF-8 (an
// old archive's "caf\xe9.tvl"). Qt decodes such bytes to replacement
// characters and so can neither open nor save the file. Each byte that is
// not part of valid UTF-8 becomes here a lone low surrogate, U+DC80 to
// U+DCFF, which no valid name holds, and goes back to the same byte.
class FileNames
{
public:
    static QString Decode(const QByteArray& name);
    static QByteArray Encode(const QString& name);
    // The name made absolute from the working folder, "." and ".." taken
    // out, without Qt's reading of the name, which would lose such bytes.
    static QString Absolute(const QString& name);
    // Whether Qt's own file classes reach the file of this name.
    static bool QtCanUse(const QString& name);
};

} // namespace framework
