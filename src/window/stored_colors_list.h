#pragma once
// The stored colors as a list: each slot's swatch, name and hex on a line of its own, for seeing
// the names of a palette at once and putting its colors in order. F2 or a double click renames
// a slot in place; dragging a line, or Alt+Up and Alt+Down, moves its color with its name, each
// move one step of Edit / Undo, as in the grid.

#include "stored_colors.h"

#include <QAbstractListModel>
#include <QListView>

namespace velmora {

class StoredColorsModel : public QAbstractListModel
{
    Q_OBJECT
public:
    explicit StoredColorsModel(StoredColors& stored, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    StoredColors& stored() { return m_stored; }

private:
    StoredColors& m_stored;
};

class StoredColorsList : public QListView
{
    Q_OBJECT
public:
    explicit StoredColorsList(StoredColors& stored, QWidget* parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void startDrag(Qt::DropActions supportedActions) override;

private:
    void moveCurrent(int by);
    int rowAt(QPoint position) const;

    StoredColorsModel m_model;
};

} // namespace velmora
