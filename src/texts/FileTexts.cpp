// Reasons of the file layer and the system's error texts, in Italian and in
// English. The system's own texts (strerror) follow the system's locale, not
// the program's language, and speak of "file systems" and "descriptors":
// these say what the user can act on.

#include "texts/FileTexts.h"

#include "texts/UiTexts.h"

#include <cerrno>

namespace texts
{

namespace
{

// Turns a failed file step and an errno value into a message in Italian or English, using two
// constant tables. Each lookup walks its table from the top, takes the first row that matches and
// only then asks which language applies. A step without a row gives an empty text, while an error
// number without a row is still reported by its number. The combined message is simply both
// lookups joined by a colon. Nothing is kept between calls, so they can come in any order.
struct StepText {
    FileStep Step;
    const char *Ita;
    const char *Eng;
};

// clang-format off
const StepText kStepTexts[] = {
    {FileStep::ReadOnly,        "il file è di sola lettura",              "the file is read-only"},
    {FileStep::NoFileName,      "il percorso non indica un file",         "the path names no file"},
    {FileStep::FollowLink,      "impossibile seguire il collegamento",   "cannot follow the link"},
    {FileStep::Check,           "impossibile scrivere il file",           "cannot write the file"},
    {FileStep::Create,          "impossibile creare il file",             "cannot create the file"},
    {FileStep::NoTemporaryName, "nessun nome libero per un file temporaneo nella cartella",
                                "no free name for a temporary file in the folder"},
    {FileStep::Write,           "impossibile scrivere il file",           "cannot write the file"},
    {FileStep::Permissions,     "impossibile dare al file i suoi permessi",
                                "cannot give the file its permissions"},
    {FileStep::Flush,           "impossibile scrivere il file sul disco", "cannot write the file to the disk"},
    {FileStep::Replace,         "impossibile sostituire il file",         "cannot replace the file"},
    {FileStep::Read,            "impossibile leggere il file",            "cannot read the file"},
};

// Every row needs both texts: a pointer left out would be null, and a std::string cannot be built
// from a null pointer.
struct ErrorText {
    int Number;
    const char *Ita;
    const char *Eng;
};

// A table searched in order, not a switch, so two errno names that share one value on a platform
// still compile; the earlier row then gives the text.
const ErrorText kErrorTexts[] = {
    {EACCES,       "permesso negato",                            "permission denied"},
    {EPERM,        "operazione non permessa",                    "operation not permitted"},
    {EROFS,        "il disco è di sola lettura",                 "the disk is read-only"},
    {ENOSPC,       "spazio esaurito sul disco",                  "no space left on the disk"},
    {EDQUOT,       "quota del disco esaurita",                   "disk quota exceeded"},
    {EFBIG,        "il file è troppo grande",                    "the file is too large"},
    {ENOENT,       "il file o la cartella non esiste",           "no such file or folder"},
    {EISDIR,       "è una cartella",                             "it is a folder"},
    {ENOTDIR,      "una parte del percorso non è una cartella",  "a part of the path is not a folder"},
    {EEXIST,       "il file esiste già",                         "the file already exists"},
    {EBUSY,        "il file o il disco è occupato",              "the file or the disk is busy"},
    {ETXTBSY,      "il file è in uso da un programma in esecuzione",
                   "the file is in use by a running program"},
    {EIO,          "errore di lettura o scrittura sul disco",    "input or output error on the disk"},
    {ENAMETOOLONG, "il nome del file è troppo lungo",            "the file name is too long"},
    {ELOOP,        "troppi collegamenti simbolici in sequenza",  "too many levels of symbolic links"},
    {EMFILE,       "il programma ha troppi file aperti",         "the program has too many files open"},
    {ENFILE,       "il sistema ha troppi file aperti",           "the system has too many files open"},
    {EXDEV,        "il file è su un altro disco",                "the file is on another disk"},
    {ENOMEM,       "memoria insufficiente",                      "not enough memory"},
    {EINVAL,       "nome o operazione non valida per il disco",  "name or operation not valid on the disk"},
    {EOPNOTSUPP,   "operazione non ammessa dal disco",           "operation not supported by the disk"},
    {ESTALE,       "il file sul disco di rete non è più valido", "the file on the network disk is no longer valid"},
};
// clang-format on

bool English(const std::string &language)
{
    // Any result other than exactly "ENG" selects Italian, so Italian is the fallback for both
    // tables.
    return EffectiveUiLanguage(language) == "ENG";
}

} // namespace

std::string FileStepText(FileStep step, const std::string &language)
{
    // Check and Write have separate rows with the same wording, so the text alone does not tell
    // which of the two steps failed.
    for (const StepText &t : kStepTexts)
        if (t.Step == step)
            return English(language) ? t.Eng : t.Ita;
    // Reached only by a step without a row. A new FileStep value needs a row above, or its
    // combined message would begin with the colon.
    return {};
}

std::string SystemErrorText(int errorNumber, const std::string &language)
{
    // The value is compared as given, so 0 or a negative number matches no row and goes to the
    // numbered text below.
    for (const ErrorText &t : kErrorTexts)
        if (t.Number == errorNumber)
            return English(language) ? t.Eng : t.Ita;
    // The parentheses matter: + binds tighter than ?:, so without them the number would join only
    // the Italian text. With them, an unlisted 9999 gives "system error 9999" or "errore di
    // sistema 9999".
    return (English(language) ? "system error " : "errore di sistema ") +
           std::to_string(errorNumber);
}

std::string FileFailureText(FileStep step, int errorNumber, const std::string &language)
{
    // The error number arrives by value, so building these strings cannot change it even if errno
    // itself changes meanwhile. For Create with EACCES in English the result is "cannot create the
    // file: permission denied".
    return FileStepText(step, language) + ": " + SystemErrorText(errorNumber, language);
}

} // namespace texts
