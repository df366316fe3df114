#include "framework/gui/TextFit.h"

#include "framework/gui/Window.h"

#include <QCoreApplication>
#include <QFont>
#include <QLabel>
#include <QPushButton>
#include <QWidget>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace {

using framework::TextFit;

// Sibling controls at their design frames in an area, and the sizes the
// case says they need.
struct Control
{
    QRect frame;
    QSize need;
};

struct ArrangeCase
{
    const char* name;
    std::vector<Control> controls;
    // The frames after fitting, in the same order.
    std::vector<QRect> expected;
};

const ArrangeCase arrangeCases[] = {
    {"a control that fits moves nothing",
     {{QRect(10, 10, 100, 20), QSize(100, 20)}, {QRect(115, 10, 50, 20), QSize(50, 20)}},
     {QRect(10, 10, 100, 20), QRect(115, 10, 50, 20)}},
    {"a wider control pushes its neighbour on the row, keeping the gap they had",
     {{QRect(10, 10, 100, 20), QSize(120, 20)}, {QRect(114, 10, 50, 20), QSize(50, 20)}},
     {QRect(10, 10, 120, 20), QRect(134, 10, 50, 20)}},
    {"a wide gap shrinks to a few pixels before the neighbour moves",
     {{QRect(10, 10, 100, 20), QSize(150, 20)}, {QRect(140, 10, 50, 20), QSize(50, 20)}},
     {QRect(10, 10, 150, 20), QRect(166, 10, 50, 20)}},
    {"a neighbour far enough stays",
     {{QRect(10, 10, 100, 20), QSize(120, 20)}, {QRect(200, 10, 50, 20), QSize(50, 20)}},
     {QRect(10, 10, 120, 20), QRect(200, 10, 50, 20)}},
    {"a taller control pushes the one below it, and that one the next",
     {{QRect(10, 10, 100, 20), QSize(100, 30)},
      {QRect(10, 32, 100, 20), QSize(100, 20)},
      {QRect(10, 54, 100, 20), QSize(100, 20)}},
     {QRect(10, 10, 100, 30), QRect(10, 42, 100, 20), QRect(10, 64, 100, 20)}},
    {"a control below but aside of the grown one stays",
     {{QRect(10, 10, 100, 20), QSize(100, 30)}, {QRect(150, 32, 100, 20), QSize(100, 20)}},
     {QRect(10, 10, 100, 30), QRect(150, 32, 100, 20)}},
    {"a frame holding a grown control grows around it with its margins",
     {{QRect(0, 0, 200, 60), QSize(200, 60)}, {QRect(10, 10, 100, 20), QSize(180, 30)}},
     {QRect(0, 0, 280, 70), QRect(10, 10, 180, 30)}},
    {"controls laid over each other by design are left so",
     {{QRect(10, 10, 100, 20), QSize(130, 20)}, {QRect(90, 15, 50, 20), QSize(50, 20)}},
     {QRect(10, 10, 130, 20), QRect(90, 15, 50, 20)}},
};

TEST(TextFitTest, ArrangeGrowsControlsAndMovesOnlyWhatTheyWouldCover)
{
    for (const ArrangeCase& each : arrangeCases) {
        SCOPED_TRACE(each.name);
        QWidget area;
        area.resize(600, 400);
        QList<QWidget*> controls;
        QHash<QWidget*, QSize> needs;
        for (const Control& control : each.controls) {
            auto* widget = new QWidget(&area);
            widget->setGeometry(control.frame);
            controls << widget;
            needs.insert(widget, control.need);
        }
        const QHash<QWidget*, QRect> frames = TextFit::Arrange(controls, needs);
        for (qsizetype index = 0; index < controls.size(); ++index) {
            QWidget* control = controls.at(index);
            EXPECT_EQ(frames.value(control, control->geometry()), each.expected.at(size_t(index))) << index;
        }
    }
}

// A button of the design's size with a caption in a large font grows to
// show it, and the area with it, keeping the margin the button had.
TEST(TextFitTest, AnAreaGrowsToHoldWhatItsControlsBecame)
{
    QWidget area;
    area.resize(200, 60);
    auto* button = new QPushButton(QStringLiteral("Aujourd'hui"), &area);
    button->setGeometry(100, 10, 90, 20);
    QFont large = button->font();
    large.setPixelSize(30);
    button->setFont(large);
    const QSize needed = TextFit::Needed(*button);
    EXPECT_GT(needed.width(), 90);
    EXPECT_GT(needed.height(), 20);

    const QSize areaNeeds = TextFit::FitArea(&area);
    EXPECT_EQ(button->geometry(), QRect(QPoint(100, 10), needed));
    EXPECT_EQ(areaNeeds, QSize(100 + needed.width() + 10, std::max(60, 10 + needed.height() + 30)));
    area.resize(areaNeeds);
    EXPECT_EQ(TextFit::FitArea(&area), areaNeeds) << "a second fitting changes nothing";
    EXPECT_EQ(button->geometry(), QRect(QPoint(100, 10), needed));
}

// A label or button whose text fits keeps the design's frame, also when its
// line is a pixel taller than the frame, as the font's rounding makes it.
TEST(TextFitTest, ControlsWhoseTextFitsKeepTheirFrames)
{
    QWidget area;
    auto* label = new QLabel(QStringLiteral("Solde"), &area);
    auto* button = new QPushButton(QStringLiteral("OK"), &area);
    for (QWidget* control : {static_cast<QWidget*>(label), static_cast<QWidget*>(button)}) {
        QFont font = control->font();
        font.setPixelSize(12);
        control->setFont(font);
    }
    label->setGeometry(0, 0, 100, label->sizeHint().height() - 1);
    button->setGeometry(0, 40, 71, 20);
    EXPECT_EQ(TextFit::Needed(*label), label->size());
    EXPECT_EQ(TextFit::Needed(*button), button->size());
}

// A text that grows while its window is shown is fitted as it changes, and
// the window grows to hold it.
TEST(TextFitTest, AShownWindowFitsATextAsItChanges)
{
    const std::unique_ptr<framework::Window> window(
        framework::Window::Create<framework::Window>(framework::Window::Kind::Floating, 200, 60));
    auto* label = new QLabel(QStringLiteral("Solde"), window->Content());
    label->setGeometry(10, 10, 100, 20);
    label->show();
    QCoreApplication::processEvents();
    EXPECT_EQ(label->geometry(), QRect(10, 10, 100, 20));

    label->setText(QString(40, u'W'));
    QCoreApplication::processEvents();
    EXPECT_EQ(label->size(), QSize(label->sizeHint().width(), 20));
    EXPECT_EQ(window->Width(), 10 + label->width() + 90) << "the label's margin kept";
}

} // namespace
