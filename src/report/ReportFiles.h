#pragma once
// The files around the report body: the front-page templates and the
// validation text in "Data/recordQVX/" below the program folder, the front
// page joined in front of the body, and the save of the report and of its
// "_validazione.rtf" companion.
//
//   edition   "ITA"                        "ENG"
//   NTC08     Front_VELTORA_ITA.rtf        Front_VELTORA_ENG.rtf
//   NTC18     Front_VELTORA_ITA18.rtf      Front_VELTORA_ENG18.rtf
//   EC8       no front page
// and "Validazione_veltora.rtf" for every edition and language.

#include "model/UserDialogs.h"

#include <string>

namespace report
{

// The front-page file name of an edition and language; empty for "EC8" or
// any other edition.
std::string FrontTemplateName(const std::string &codeEdition, const std::string &language);
inline constexpr const char *ValidationTemplateName = "Validazione_veltora.rtf";

// The templates as loaded for one opening of the preview. A missing or
// unreadable file leaves its text empty and adds a line to Missing naming
// it; the body is composed and can be saved all the same.
struct ReportTemplates {
    std::string Front;      // RTF bytes; empty without a front page
    std::string Validation; // RTF bytes; empty when missing
    std::string Missing;    // lines naming the files that could not be read
};
ReportTemplates LoadReportTemplates(const std::string &programFolder,
                                    const std::string &codeEdition, const std::string &language);

// The validation file of a report: its ".rtf" ending (any case) replaced by
// "_validazione.rtf", or "_validazione.rtf" appended to any other name, so
// that it never names the report itself.
std::string ValidationPathFor(const std::string &reportPath);

// The front page's content put in front of the body, after it a line break,
// a space and a line break. The front's fonts and colours are appended to
// the body's tables and renumbered. A body that does not start with the
// report header, or an empty front, gives the separator and the body.
std::string JoinFrontPage(const std::string &front, const std::string &body);

// `tail`'s content appended to a whole document (a body, or a body already
// joined to its front page) after a line break, a space and a line break;
// its fonts and colours are appended to the document's tables and
// renumbered. An empty or unreadable tail leaves the document as it is.
std::string AppendRtfDocument(const std::string &document, const std::string &tail);

struct ReportSave {
    std::string Body;       // body with its pictures
    std::string Front;      // used when IncludeFront
    std::string Validation; // written when IncludeValidation and not empty
    bool IncludeFront = true;
    bool IncludeValidation = false;
};

// Writes the report to `path` (and the validation text beside it), each
// through a temporary file and a rename, so a failure leaves no half-written
// file. A failure says so with the file name ("Impossibile salvare il file"
// / "The file can not be saved") and returns false.
bool SaveReportFiles(const ReportSave &save, const std::string &path, const std::string &language,
                     model::UserDialogs &dialogs);

} // namespace report
