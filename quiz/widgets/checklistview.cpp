#include "quiz/widgets/checklistview.h"

#include "quiz/widgets/checklistmodel.h"

#include <QMouseEvent>
#include <QStyledItemDelegate>

namespace {

// The line's text toggles like the box: people aim at the words.
class WholeLineToggle : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    bool editorEvent(QEvent *event, QAbstractItemModel *model, const QStyleOptionViewItem &option,
                     const QModelIndex &index) override
    {
        if (!(index.flags() & Qt::ItemIsUserCheckable) || !(index.flags() & Qt::ItemIsEnabled))
            return QStyledItemDelegate::editorEvent(event, model, option, index);
        switch (event->type()) {
        case QEvent::MouseButtonRelease: {
            const auto *mouse = static_cast<QMouseEvent *>(event);
            if (mouse->button() != Qt::LeftButton || !option.rect.contains(mouse->pos()))
                return false;
            const bool wasChecked = index.data(Qt::CheckStateRole).toInt() == Qt::Checked;
            return model->setData(index, wasChecked ? Qt::Unchecked : Qt::Checked, Qt::CheckStateRole);
        }
        case QEvent::MouseButtonDblClick:
            return true; // the second press of a double click toggles on its release already
        default:
            return QStyledItemDelegate::editorEvent(event, model, option, index);
        }
    }
};

} // namespace

CheckListView::CheckListView(QWidget *parent) : QListView(parent), list(new CheckListModel(this))
{
    setModel(list);
    setItemDelegate(new WholeLineToggle(this));
    // Every line is one text high, so the view never measures all of them.
    setUniformItemSizes(true);
    setFrameShape(QFrame::NoFrame);
    setEditTriggers(NoEditTriggers);
    setSelectionMode(SingleSelection);
    setTextElideMode(Qt::ElideRight);
}
