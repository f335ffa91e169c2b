#pragma once
// Pictures of the windows (charts, views) saved as 24-bit BMP files through
// the program's own writer (model/BmpFile.h), never through Qt's, whose
// header fields differ.

#include "model/UserDialogs.h"

#include <QImage>

#include <string>

namespace model
{

// Writes `image` to `path` as a 24-bit BMP (through a temporary file in the
// same folder). False with `error` set (in `language`, "ITA" or "ENG") when
// the image is empty or the file cannot be written; an existing file is then
// left as it was.
bool SavePictureBmp(const QImage &image, const std::string &path, const std::string &language,
                    std::string &error);

struct PictureSaveResult {
    enum Outcome { Cancelled, Saved, Failed } Status = Cancelled;
    std::string Path;
    std::string Error; // the reason of a failure
};

// The picture-save command of the windows: the save dialog titled
// "Salva immagine" with the filter "File Bitmap (*.bmp)|*.bmp" and the
// default extension "bmp"; cancel, an empty name or "*.bmp" writes nothing.
// A failed write is told in a message box with the critical icon, the
// caption `failureTitle` and the text `failureText`, the file name and the
// reason (in `language`) on the lines below it.
PictureSaveResult SavePictureWithDialog(UserDialogs &dialogs, const QImage &image,
                                        const std::string &failureTitle,
                                        const std::string &failureText,
                                        const std::string &language);

} // namespace model
