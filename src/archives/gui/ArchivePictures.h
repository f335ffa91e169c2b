#pragma once
// The drawings beside the archive editor's grid: a block of brick masonry,
// the square and the circular anchor plate, the joist-and-block and the
// timber floor section, and a wall with an opening, each with the letters
// of the dimensions its grid asks for.

#include <QPixmap>

namespace archives
{

enum class ArchivePicture {
    Masonry,
    SquarePlate,
    CircularPlate,
    JoistSlab,
    TimberSlab,
    Opening,
};

QPixmap DrawArchivePicture(ArchivePicture picture, QSize size);

} // namespace archives
