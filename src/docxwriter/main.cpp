// veltora-docx DIRECTIVE: builds the DOCX report that the directive file
// describes (see DocxWriter.h). Exit 0 on success; otherwise the reason on
// standard error and exit 1 (bad arguments 2).

#include "docxwriter/DocxWriter.h"

#include <cstdio>
#include <string>

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: veltora-docx DIRECTIVE\n");
        return 2;
    }
    std::string text;
    if (!docxwriter::ReadExportFile(argv[1], text)) {
        std::fprintf(stderr, "veltora-docx: cannot read %s\n", argv[1]);
        return 1;
    }
    docxwriter::Directive directive;
    std::string error;
    if (!docxwriter::ParseDirective(text, directive, error) ||
        !docxwriter::BuildDocx(directive, error)) {
        std::fprintf(stderr, "veltora-docx: %s\n", error.c_str());
        return 1;
    }
    return 0;
}
