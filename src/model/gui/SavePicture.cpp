/*
 * Turns a QImage into packed 24-bit rows for the BMP writer, and wraps that in a save command that
 * asks for a name and reports a failure. The dialog function calls the plain one, whose error text
 * ends up both in the result and in the message box.
 */
#include "model/gui/SavePicture.h"

#include "model/BmpFile.h"

#include <cstring>
#include <vector>

namespace model
{

bool SavePictureBmp(const QImage &image, const std::string &path, const std::string &language,
                    std::string &error)
{
    // The writer refuses an empty picture with its own reason.
    if (image.isNull() || image.width() <= 0 || image.height() <= 0)
        return WriteBmpFile(path, 0, 0, {}, RowOrder::TopDown, language, error);
    const QImage rgb = image.convertToFormat(QImage::Format_RGB888);
    // A picture 5 pixels wide gives 15 bytes here, while its QImage row takes 16. The cast comes
    // before the product, so the sizes are computed in size_t, not int.
    const std::size_t rowBytes = 3 * static_cast<std::size_t>(rgb.width());
    // QImage pads its rows to 32 bits; the writer takes them packed.
    std::vector<std::uint8_t> pixels(rowBytes * static_cast<std::size_t>(rgb.height()));
    // Row by row, since one copy of the whole buffer would carry the padding along and shift each
    // later row.
    for (int y = 0; y < rgb.height(); ++y)
        std::memcpy(pixels.data() + static_cast<std::size_t>(y) * rowBytes, rgb.constScanLine(y),
                    rowBytes);
    return WriteBmpFile(path, rgb.width(), rgb.height(), pixels, RowOrder::TopDown, language,
                        error);
}

PictureSaveResult SavePictureWithDialog(UserDialogs &dialogs, const QImage &image,
                                        const std::string &failureTitle,
                                        const std::string &failureText, const std::string &language)
{
    PictureSaveResult result;
    const std::string name =
        dialogs.SaveFileName("Salva immagine", "File Bitmap (*.bmp)|*.bmp", "", "bmp");
    // The result still has its default status, Cancelled, and an empty Path.
    if (name.empty() || name == "*.bmp")
        return result;
    // Set before the write, so a failed result names its file too.
    result.Path = name;
    if (SavePictureBmp(image, name, language, result.Error)) {
        result.Status = PictureSaveResult::Saved;
        return result;
    }
    result.Status = PictureSaveResult::Failed;
    dialogs.Message(failureTitle, failureText + "\n" + name + "\n" + result.Error,
                    MsgIcon::Critical, MsgButtons::Ok);
    return result;
}

} // namespace model
