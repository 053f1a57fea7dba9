#include "quiz/widgets/radiobuttonselection.h"

#include "quiz/widgets/showntext.h"

#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

RadioButtonSelection::RadioButtonSelection(QWidget *parent) : QWidget(parent), layout(new QVBoxLayout(this))
{
    // Entries stay together at the top however tall the list is.
    layout->setAlignment(Qt::AlignTop);
    connect(this, qOverload<>(&RadioButtonSelection::somethingChanged), this,
            &RadioButtonSelection::somethingChangedSlot);
}

void RadioButtonSelection::setItems(const QList<qint64> &entryIds, const QStringList &texts)
{
    ids = entryIds;
    if (ids.isEmpty()) {
        layout->addWidget(new QLabel(tr("There is nothing to show!"), this));
        return;
    }
    for (const QString &text : texts) {
        auto *button = new QRadioButton(ShownText::cut(text), this);
        if (ShownText::isCut(text))
            button->setAccessibleName(text); // a screen reader reads the whole text

        buttons.append(button);
        layout->addWidget(button);
        connect(button, &QRadioButton::clicked, this, qOverload<>(&RadioButtonSelection::somethingChanged));
    }
}

qint64 RadioButtonSelection::selectedId() const
{
    for (int i = 0; i < buttons.size(); ++i) {
        if (buttons.at(i)->isChecked())
            return ids.value(i, -1);
    }
    return -1;
}

void RadioButtonSelection::somethingChangedSlot()
{
    emit somethingChanged(selectedId());
}
