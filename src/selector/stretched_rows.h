#pragma once
// The nearest-pixel stretch of a picture to the shown size, kept as the picture arrives a row at
// a time, top to bottom: of its rows and columns only those the stretch takes are kept, so that a
// decoder that brings rows or strips in turn never holds the whole picture. The rows and columns
// are the ones DrawSurface::setPicture takes (stretchedFrom), so that the stretch shows unchanged.

#include "widgets/draw_surface.h"

#include <QImage>
#include <QSize>

#include <algorithm>
#include <cstring>
#include <vector>

namespace velmora {

// What a streaming decoder made of its data.
struct StreamedPicture
{
    enum class Outcome {
        Shown,       // image holds the stretch
        EndsEarly,   // the data stops before the picture does
        Damaged,     // the decoder refused the data
        TooLarge,    // fullSize is past the budget, told from the headers
        Stopped,     // a stop was asked for meanwhile
        NotStreamed, // a kind of picture this decoder leaves to Qt's
    };
    Outcome outcome = Outcome::Damaged;
    QImage image;
    QSize fullSize;
};

// What a stream ends with where it shows nothing yet, or the start of the picture it shows.
inline StreamedPicture streamOutcome(StreamedPicture::Outcome kind, QSize fullSize = {})
{
    return {kind, QImage(), fullSize};
}

class StretchedRows
{
public:
    // An empty shown size keeps the picture at its own size.
    StretchedRows(QSize full, QSize shown, QImage::Format format);

    // Whether the stretch takes any of the rows [first, first + count), or of the columns.
    bool takesAnyRow(int first, int count) const { return takesAny(m_rows, first, count); }
    bool takesAnyColumn(int first, int count) const { return takesAny(m_columns, first, count); }
    // The last of the rows [first, first + count) that the stretch takes; -1 for none.
    int lastTakenRow(int first, int count) const;

    // Keeps source row `row`: pixelAt(column, into) writes the pixel of each taken column, in
    // the image's format, to `into`. A row the stretch does not take costs nothing.
    template <typename PixelAt> void keepRow(int row, PixelAt pixelAt)
    {
        auto line = std::lower_bound(m_rows.begin(), m_rows.end(), row);
        if (line == m_rows.end() || *line != row)
            return;
        const int y = int(line - m_rows.begin());
        uchar* into = m_image.scanLine(y);
        const int pixelBytes = m_image.depth() / 8;
        for (std::size_t x = 0; x < m_columns.size(); ++x)
            pixelAt(m_columns[x], into + x * std::size_t(pixelBytes));
        // A picture smaller than the stretch repeats its rows.
        for (int next = y + 1; next < m_image.height() && m_rows[std::size_t(next)] == row; ++next)
            std::memcpy(m_image.scanLine(next), into, std::size_t(m_image.bytesPerLine()));
    }

    QImage& image() { return m_image; }

private:
    static bool takesAny(const std::vector<int>& taken, int first, int count);

    std::vector<int> m_rows;    // for each shown row its source row, in order
    std::vector<int> m_columns; // for each shown column its source column, in order
    QImage m_image;
};

// The stretch of a picture decoded whole, in the picture's own format (color table and all), or
// the picture itself where it has no more pixels than the stretch would.
QImage stretchedPicture(const QImage& full, QSize shown);

} // namespace velmora
