#include "stretched_rows.h"

namespace velmora {

StretchedRows::StretchedRows(QSize full, QSize shown, QImage::Format format)
{
    const QSize size = shown.isEmpty() ? full : shown;
    m_rows.resize(std::size_t(size.height()));
    for (int y = 0; y < size.height(); ++y)
        m_rows[std::size_t(y)] = stretchedFrom(y, size.height(), full.height());
    m_columns.resize(std::size_t(size.width()));
    for (int x = 0; x < size.width(); ++x)
        m_columns[std::size_t(x)] = stretchedFrom(x, size.width(), full.width());
    m_image = QImage(size, format);
}

bool StretchedRows::takesAny(const std::vector<int>& taken, int first, int count)
{
    const auto found = std::lower_bound(taken.begin(), taken.end(), first);
    return found != taken.end() && *found < first + count;
}

int StretchedRows::lastTakenRow(int first, int count) const
{
    const auto after = std::lower_bound(m_rows.begin(), m_rows.end(), first + count);
    if (after == m_rows.begin() || *(after - 1) < first)
        return -1;
    return *(after - 1);
}

QImage stretchedPicture(const QImage& full, QSize shown)
{
    if (shown.isEmpty() ||
        qint64(full.width()) * full.height() <= qint64(shown.width()) * shown.height())
        return full;
    if (full.depth() < 8) { // a pixel a bit or a few: by its index
        StretchedRows rows(full.size(), shown, QImage::Format_Indexed8);
        rows.image().setColorTable(full.colorTable());
        for (int y = 0; y < full.height(); ++y)
            rows.keepRow(y, [&](int x, uchar* into) { *into = uchar(full.pixelIndex(x, y)); });
        return std::move(rows.image());
    }
    StretchedRows rows(full.size(), shown, full.format());
    rows.image().setColorTable(full.colorTable());
    const int pixelBytes = full.depth() / 8;
    for (int y = 0; y < full.height(); ++y) {
        const uchar* line = full.constScanLine(y);
        rows.keepRow(y, [&](int x, uchar* into) {
            std::memcpy(into, line + qsizetype(x) * pixelBytes, std::size_t(pixelBytes));
        });
    }
    return std::move(rows.image());
}

} // namespace velmora
