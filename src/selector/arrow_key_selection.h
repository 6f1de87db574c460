#pragma once
// Tells whether an option button is being selected by an arrow key. Qt moves the selection of a
// group of option buttons on an arrow key by clicking the next one, so its clicked signal alone
// cannot tell that from a click or Space. An option that needs input first (a path, a cell size)
// asks this, and acts only when it was chosen on purpose.

#include <QObject>

class QAbstractButton;

namespace velmora {

class ArrowKeySelection : public QObject
{
public:
    explicit ArrowKeySelection(QObject* parent = nullptr) : QObject(parent) {}

    // Watches the arrow keys that reach option.
    void watch(QAbstractButton* option);
    // True while an arrow key moves the selection: inside the clicked signal that it causes.
    bool active() const { return m_active; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool m_active = false;
};

} // namespace velmora
