#include "register/FieldCutter.h"

#include <QByteArray>
#include <QList>
#include <gtest/gtest.h>
#include <random>
#include <string>
#include <vector>

namespace {

// The fields of a line as a plain split gives them: its first nine, the
// ninth ending at the next TAB.
std::vector<QByteArray> PlainFields(const QByteArray& line)
{
    const QList<QByteArray> parts = line.split('\t');
    std::vector<QByteArray> fields;
    for (qsizetype at = 0; at < parts.size() && at < 9; ++at)
        fields.push_back(parts.at(at));
    return fields;
}

std::vector<QByteArray> Taken(const FieldCutter::Fields& fields)
{
    std::vector<QByteArray> taken;
    taken.reserve(size_t(fields.count));
    for (int at = 0; at < fields.count; ++at)
        taken.emplace_back(fields.views[size_t(at)].start, fields.views[size_t(at)].size);
    return taken;
}

// Lines joined by line ends into one text, then cut one after the other as
// a reading cuts the row lines of a document.
void CheckCutInOrder(const std::vector<QByteArray>& lines, const std::vector<QByteArray>& ends)
{
    QByteArray text;
    std::vector<qsizetype> starts;
    for (size_t at = 0; at < lines.size(); ++at) {
        starts.push_back(text.size());
        text += lines[at] + ends[at % ends.size()];
    }
    FieldCutter cutter(text);
    for (size_t at = 0; at < lines.size(); ++at) {
        const QByteArrayView line(text.constData() + starts[at], lines[at].size());
        const std::string context = "line " + std::to_string(at) + " at " + std::to_string(starts[at]) + ": "
                                    + lines[at].toStdString();
        ASSERT_EQ(Taken(cutter.Cut(line)), PlainFields(lines[at])) << context;
        ASSERT_EQ(Taken(FieldCutter::CutAlone(line)), PlainFields(lines[at])) << context;
    }
}

TEST(FieldCutterTest, LinesCutOneAfterTheOtherGiveTheirFirstNineFields)
{
    const std::vector<QByteArray> lines = {
        "",
        "one",
        "\t",
        "a\tb\tc\td\te\tf\tg\th\ti",
        "a\tb\tc\td\te\tf\tg\th\ti\t",
        "a\tb\tc\td\te\tf\tg\th\ti\tj\tk\tl",
        "\t\t\t\t\t\t\t\t\t\t\t\t",
        " \t10/12/1932\t0001201\tAssurance auto\tSalaire\t149.82\t0.00\t470.53\t1\t",
        // TABs on both sides of sixty-four bytes from the line's start.
        QByteArray(63, 'x') + "\t" + QByteArray(64, 'y') + "\t\tz",
        QByteArray(64, 'x') + "\t" + QByteArray(63, 'y') + "\tz",
        QByteArray(200, 'x'),
        "last\tline",
    };
    CheckCutInOrder(lines, {"\n"});
    CheckCutInOrder(lines, {"\r\n", "\r", "\n"});
    // A TAB right after a line is not the line's.
    CheckCutInOrder(lines, {"\t\n", "\t"});
}

// Lines of any length and any TABs, at every place against the windows of
// sixty-four bytes: a line starting inside the window of the line before,
// one starting past it, a line holding more TABs than the fields taken.
TEST(FieldCutterTest, DrawnLinesAtEveryPlaceGiveTheirFirstNineFields)
{
    std::mt19937 random(20261214);
    const char alphabet[] = "\t\tab1.";
    std::vector<QByteArray> lines;
    for (int draw = 0; draw < 3000; ++draw) {
        QByteArray line;
        const int length = int(random() % (draw % 3 == 0 ? 200 : 80));
        for (int at = 0; at < length; ++at)
            line.append(alphabet[random() % (sizeof alphabet - 1)]);
        lines.push_back(line);
    }
    CheckCutInOrder(lines, {"\n", "\r\n", "\r", "\n\n"});
}

#if !defined(QT_NO_DEBUG) || defined(QT_FORCE_ASSERTS)
// A line before the window of the one cut last would shift the window's
// TABs by a negative count: the cutter stops there rather than cut wrong.
TEST(FieldCutterDeathTest, ALineBeforeTheOneCutLastFailsLoudly)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const QByteArray text = QByteArray(100, 'x') + "\na\tb\n" + QByteArray(100, 'y') + "\tz\n";
    const QByteArrayView early(text.constData() + 101, 3);
    const QByteArrayView late(text.constData() + 105, 102);
    FieldCutter cutter(text);
    ASSERT_EQ(Taken(cutter.Cut(late)), PlainFields(late.toByteArray()));
    EXPECT_DEATH(cutter.Cut(early), "a line before the one cut last");
}
#endif

} // namespace
