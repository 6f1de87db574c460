#include "stored_colors_list.h"

#include "color/color_text.h"
#include "widgets/color_mime.h"
#include "widgets/qt_color.h"

#include <QCoreApplication>
#include <QDrag>
#include <QDragEnterEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QPainter>
#include <QPixmap>

namespace velmora {

namespace {

// A drag between lines of the list carries the slot it came from, for this program only.
const QString kRowFormat = QStringLiteral("application/x-velmora-stored-row");

QPixmap swatchOf(ColorValue color, bool stored)
{
    QPixmap swatch(16, 16);
    swatch.fill(toQColor(color));
    QPainter painter(&swatch);
    // An empty slot is white with a dashed border, as in the grid.
    painter.setPen(QPen(stored ? Qt::black : Qt::gray, 1, stored ? Qt::SolidLine : Qt::DashLine));
    painter.drawRect(swatch.rect().adjusted(0, 0, -1, -1));
    return swatch;
}

} // namespace

StoredColorsModel::StoredColorsModel(StoredColors& stored, QObject* parent)
    : QAbstractListModel(parent), m_stored(stored)
{
    connect(&m_stored, &StoredColors::changed, this,
            [this] { emit dataChanged(index(0), index(kStoredColorSlots - 1)); });
}

int StoredColorsModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : kStoredColorSlots;
}

QVariant StoredColorsModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= kStoredColorSlots)
        return {};
    const int slot = index.row();
    const StoredColors::State state = m_stored.state();
    const bool stored = state.stored.test(std::size_t(slot));
    const QString hex = QString::fromStdString(hexColorText(state.colors[slot]));
    const QString name = state.names[slot];
    switch (role) {
    case Qt::DisplayRole:
        if (!stored)
            return tr("%1. empty").arg(slot + 1);
        return name.isEmpty() ? tr("%1. %2").arg(slot + 1).arg(hex)
                              : tr("%1. %2  %3").arg(slot + 1).arg(name, hex);
    case Qt::EditRole:
        return name;
    case Qt::DecorationRole:
        return swatchOf(state.colors[slot], stored);
    default:
        return {};
    }
}

bool StoredColorsModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (role != Qt::EditRole || !index.isValid())
        return false;
    m_stored.renameSlot(index.row(), value.toString());
    return true;
}

Qt::ItemFlags StoredColorsModel::flags(const QModelIndex& index) const
{
    Qt::ItemFlags flags = QAbstractListModel::flags(index) | Qt::ItemIsDropEnabled;
    if (index.isValid() && m_stored.holdsStoredColor(index.row()))
        flags |= Qt::ItemIsEditable | Qt::ItemIsDragEnabled;
    return flags;
}

StoredColorsList::StoredColorsList(StoredColors& stored, QWidget* parent)
    : QListView(parent), m_model(stored)
{
    setObjectName(QStringLiteral("stored_list"));
    setAccessibleName(tr("Stored colors"));
    setModel(&m_model);
    setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed);
    setDragDropMode(QAbstractItemView::DragDrop);
    setDefaultDropAction(Qt::MoveAction);
    setAcceptDrops(true);
    setUniformItemSizes(true);
}

void StoredColorsList::moveCurrent(int by)
{
    const int from = currentIndex().row();
    const int to = from + by;
    if (from < 0 || to < 0 || to >= kStoredColorSlots || !m_model.stored().holdsStoredColor(from))
        return;
    m_model.stored().moveSlot(from, to);
    setCurrentIndex(m_model.index(to));
}

void StoredColorsList::keyPressEvent(QKeyEvent* event)
{
    if (event->modifiers() == Qt::AltModifier &&
        (event->key() == Qt::Key_Up || event->key() == Qt::Key_Down)) {
        moveCurrent(event->key() == Qt::Key_Up ? -1 : 1);
        return;
    }
    QListView::keyPressEvent(event);
}

void StoredColorsList::startDrag(Qt::DropActions)
{
    const int row = currentIndex().row();
    if (row < 0 || !m_model.stored().holdsStoredColor(row))
        return;
    const ColorValue color = m_model.stored().state().colors[row];
    // The color itself too, so that the line drops on the swatch, a slot or another program.
    QMimeData* data = colorMimeData(QString::fromStdString(hexColorText(color)), color);
    data->setData(kRowFormat, QByteArray::number(QCoreApplication::applicationPid()) + '\n' +
                                  QByteArray::number(row));
    auto* drag = new QDrag(this);
    drag->setMimeData(data);
    drag->setPixmap(swatchOf(color, true));
    drag->exec(Qt::CopyAction | Qt::MoveAction, Qt::MoveAction);
}

// The row of a drag from this list in this program, or -1.
static int draggedRow(const QMimeData* data)
{
    const QList<QByteArray> parts = data->data(kRowFormat).split('\n');
    if (parts.size() != 2 || parts[0] != QByteArray::number(QCoreApplication::applicationPid()))
        return -1;
    bool ok = false;
    const int row = parts[1].toInt(&ok);
    return ok && row >= 0 && row < kStoredColorSlots ? row : -1;
}

int StoredColorsList::rowAt(QPoint position) const
{
    const QModelIndex at = indexAt(position);
    return at.isValid() ? at.row() : kStoredColorSlots - 1;
}

void StoredColorsList::dragEnterEvent(QDragEnterEvent* event)
{
    dragMoveEvent(event);
}

void StoredColorsList::dragMoveEvent(QDragMoveEvent* event)
{
    const bool fromHere = draggedRow(event->mimeData()) >= 0;
    if (!fromHere && !colorFromMimeData(event->mimeData())) {
        event->ignore();
        return;
    }
    event->setDropAction(fromHere ? Qt::MoveAction : Qt::CopyAction);
    event->accept();
}

// A line dropped on another moves there; a color from elsewhere is stored on the line it is
// dropped on, as a drop on a slot of the grid. Nothing is removed where a drag began: the
// model has its 32 lines always.
void StoredColorsList::dropEvent(QDropEvent* event)
{
    const int to = rowAt(event->position().toPoint());
    if (const int from = draggedRow(event->mimeData()); from >= 0) {
        m_model.stored().moveSlot(from, to);
        setCurrentIndex(m_model.index(to));
    } else if (const auto color = colorFromMimeData(event->mimeData())) {
        m_model.stored().setSlot(to, *color);
    } else {
        event->ignore();
        return;
    }
    event->setDropAction(Qt::CopyAction);
    event->accept();
}

} // namespace velmora
