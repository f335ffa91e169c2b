// The reasons of the file layer in the user's language: every system error a
// user meets with a file has a text of its own in Italian and in English.

#include "texts/FileTexts.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <map>
#include <string>

namespace
{

struct SystemError {
    const char *Name;
    int Number;
};

// The errors a save, an export or a read of a file meets.
const SystemError kUserErrors[] = {
    {"EACCES", EACCES},
    {"EPERM", EPERM},
    {"EROFS", EROFS},
    {"ENOSPC", ENOSPC},
    {"EDQUOT", EDQUOT},
    {"EFBIG", EFBIG},
    {"ENOENT", ENOENT},
    {"EISDIR", EISDIR},
    {"ENOTDIR", ENOTDIR},
    {"EEXIST", EEXIST},
    {"EBUSY", EBUSY},
    {"ETXTBSY", ETXTBSY},
    {"EIO", EIO},
    {"ENAMETOOLONG", ENAMETOOLONG},
    {"ELOOP", ELOOP},
    {"EMFILE", EMFILE},
    {"ENFILE", ENFILE},
    {"EXDEV", EXDEV},
    {"ENOMEM", ENOMEM},
    {"EINVAL", EINVAL},
    {"EOPNOTSUPP", EOPNOTSUPP},
    {"ESTALE", ESTALE},
};

TEST(FileTexts, EverySystemErrorAUserMeetsHasATextOfItsOwnInBothLanguages)
{
    std::map<std::string, std::string> italian, english; // text -> the error that has it
    for (const SystemError &e : kUserErrors) {
        SCOPED_TRACE(e.Name);
        const std::string ita = texts::SystemErrorText(e.Number, "ITA");
        const std::string eng = texts::SystemErrorText(e.Number, "ENG");
        EXPECT_EQ(ita.find("errore di sistema"), std::string::npos) << ita;
        EXPECT_EQ(eng.find("system error"), std::string::npos) << eng;
        EXPECT_NE(ita, eng);
        EXPECT_TRUE(italian.emplace(ita, e.Name).second) << ita << " is also " << italian[ita];
        EXPECT_TRUE(english.emplace(eng, e.Name).second) << eng << " is also " << english[eng];
    }
}

// A few as the user reads them, after the step that failed; any other error
// keeps its number; a language other than English gives the Italian texts,
// as the program's own language does.
TEST(FileTexts, ReasonsReadAsTheUserReadsThem)
{
    using texts::FileStep;
    const struct {
        const char *Name;
        std::string Text, Want;
    } cases[] = {
        {"full disk, Italian", texts::FileFailureText(FileStep::Write, ENOSPC, "ITA"),
         "impossibile scrivere il file: spazio esaurito sul disco"},
        {"full disk, English", texts::FileFailureText(FileStep::Write, ENOSPC, "ENG"),
         "cannot write the file: no space left on the disk"},
        {"read-only disk, Italian", texts::FileFailureText(FileStep::Create, EROFS, "ITA"),
         "impossibile creare il file: il disco è di sola lettura"},
        {"read-only file, Italian", texts::FileStepText(FileStep::ReadOnly, "ITA"),
         "il file è di sola lettura"},
        {"read-only file, English", texts::FileStepText(FileStep::ReadOnly, "ENG"),
         "the file is read-only"},
        {"unknown error, Italian", texts::SystemErrorText(9999, "ITA"), "errore di sistema 9999"},
        {"unknown error, English", texts::SystemErrorText(9999, "ENG"), "system error 9999"},
        {"another language", texts::SystemErrorText(EACCES, "FRA"), "permesso negato"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(c.Text, c.Want) << c.Name;
}

} // namespace
