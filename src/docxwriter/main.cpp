// veltora-docx [--lang ITA|ENG] DIRECTIVE: builds the DOCX report that the
// directive file describes (see DocxWriter.h). Exit 0 on success; otherwise
// the reason on standard error, in the language given (Italian when none is,
// as the export's own texts are), and exit 1 (bad arguments 2).

#include "docxwriter/DocxWriter.h"

#include <cstdio>
#include <string>

int main(int argc, char **argv)
{
    std::string language = "ITA";
    std::string directivePath;
    bool usage = false;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--lang" && i + 1 < argc && directivePath.empty())
            language = argv[++i];
        else if (directivePath.empty())
            directivePath = arg;
        else
            usage = true;
    }
    if (usage || directivePath.empty() || (language != "ITA" && language != "ENG")) {
        std::fprintf(stderr, "usage: veltora-docx [--lang ITA|ENG] DIRECTIVE\n");
        return 2;
    }
    std::string text, error;
    docxwriter::Directive directive;
    if (!docxwriter::ReadExportFile(directivePath, text, language, error) ||
        !docxwriter::ParseDirective(text, directive, error) ||
        !docxwriter::BuildDocx(directive, language, error)) {
        std::fprintf(stderr, "veltora-docx: %s\n", error.c_str());
        return 1;
    }
    return 0;
}
