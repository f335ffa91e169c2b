/*
 * Checks saving a picture as a BMP at two levels: the writer itself, judged by the raw bytes of
 * the file and by reading it back with Qt, and the dialog around it, driven by scripted answers.
 * The dialog tests queue a file answer first, then look at the returned status and at the titles
 * and messages the script recorded.
 */
#include "model/gui/SavePicture.h"

#include "support/TestPictures.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QTemporaryDir>

#include <filesystem>
#include <fstream>
#include <iterator>

using namespace model;

namespace
{

std::string ReadAll(const std::string &p)
{
    // Binary mode keeps the bytes as stored, with no line-end translation, so offsets in the
    // string are offsets in the file. A file that can't be opened gives an empty string.
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

QImage TwoColours()
{
    // 101 × 2: the top row red, the bottom row blue.
    QImage image(101, 2, QImage::Format_RGB32);
    for (int x = 0; x < 101; ++x) {
        image.setPixelColor(x, 0, QColor(255, 0, 0));
        image.setPixelColor(x, 1, QColor(0, 0, 255));
    }
    return image;
}

} // namespace

TEST(SavePicture, QImageRowsGoBottomUpAsBlueGreenRed)
{
    const std::string path = testsupport::PicturePath("save-picture-two-rows.bmp");
    std::string error;
    ASSERT_TRUE(SavePictureBmp(TwoColours(), path, "ITA", error)) << error;
    const std::string b = ReadAll(path);
    // 54 bytes of headers (14 + 40), then two rows of 101 · 3 = 303 bytes, each padded to a
    // multiple of four: 304. Stopping here on a short file keeps the indexing below in range.
    ASSERT_EQ(b.size(), 54u + 304u * 2u);
    // First file row is the picture's bottom row (blue): bytes 255, 0, 0.
    EXPECT_EQ(static_cast<unsigned char>(b[54]), 255);
    EXPECT_EQ(static_cast<unsigned char>(b[56]), 0);
    // Second file row is the top row (red): bytes 0, 0, 255.
    EXPECT_EQ(static_cast<unsigned char>(b[54 + 304]), 0);
    EXPECT_EQ(static_cast<unsigned char>(b[54 + 304 + 2]), 255);
    // Qt reads it back as the same picture.
    const QImage back(QString::fromStdString(path));
    ASSERT_EQ(back.size(), QSize(101, 2));
    EXPECT_EQ(back.pixelColor(50, 0), QColor(255, 0, 0));
    EXPECT_EQ(back.pixelColor(50, 1), QColor(0, 0, 255));
}

TEST(SavePicture, DialogCancelOrBarePatternWritesNothing)
{
    for (const char *answer : {"", "*.bmp"}) {
        // Fresh for each answer, so the counts below belong to one save.
        ScriptedDialogs d;
        d.FileAnswers.push_back(answer);
        const PictureSaveResult r =
            SavePictureWithDialog(d, TwoColours(), "Attenzione!", "x", "ITA");
        EXPECT_EQ(r.Status, PictureSaveResult::Cancelled) << answer;
        ASSERT_EQ(d.FileTitles.size(), 1u);
        EXPECT_EQ(d.FileTitles[0], "Salva immagine");
        EXPECT_TRUE(d.Messages.empty());
    }
}

TEST(SavePicture, FailedSaveShowsTheFileAndTheReason)
{
    // A folder missing from a fresh one: no other run can have made it.
    const QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const std::string path =
        (std::filesystem::path(dir.path().toStdString()) / "no-such-folder" / "c.bmp").string();
    ScriptedDialogs d;
    d.FileAnswers.push_back(path);
    const PictureSaveResult r = SavePictureWithDialog(d, TwoColours(), "Attenzione!",
                                                      "Impossibile salvare l'immagine", "ITA");
    EXPECT_EQ(r.Status, PictureSaveResult::Failed);
    // Exactly one message, and a guard for the indexing that follows.
    ASSERT_EQ(d.Messages.size(), 1u);
    EXPECT_EQ(d.Messages[0].Title, "Attenzione!");
    EXPECT_EQ(d.Messages[0].Icon, MsgIcon::Critical);
    EXPECT_NE(d.Messages[0].Text.find("Impossibile salvare l'immagine"), std::string::npos);
    EXPECT_NE(d.Messages[0].Text.find(path), std::string::npos);
    EXPECT_NE(d.Messages[0].Text.find("impossibile creare il file"), std::string::npos);
    // The failed save must not have created the missing folder either.
    EXPECT_FALSE(std::filesystem::exists(path));
}
