#pragma once

#include <QFont>
#include <QLineEdit>

namespace framework {

// A one-line text field at a fixed place.
class TextField : public QLineEdit
{
    Q_OBJECT
public:
    TextField(QWidget* parent, const QRect& frame, const QString& text = {});

    // Colours of the field's own: the text is taken darker or lighter as far
    // as it needs to read on the background.
    void SetTextColors(const QColor& text, const QColor& background);

    // A text wider than the field is shown in a smaller size of the field's
    // font, down to a readable least size, rather than scrolled: an amount
    // keeps its sign and its cents in sight. The font the field has when
    // this is called is the size it shows a text that fits.
    void SetShowsTextWhole();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    // The pixels the field gives its text.
    int textRoom() const;
    void fitText();

    bool showsTextWhole_ = false;
    bool fitting_ = false;
    QFont wholeFont_;
};

} // namespace framework
