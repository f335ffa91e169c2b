/*
 * Builds the input of the DOCX writer from a wall model: a directive, template copies and four CSV
 * tables. The table functions touch no files and turn the model into lines under a common
 * three-line head, while WriteDocxDirective and WriteDocxTables put the results on disk and report
 * failures through the dialogs. Both need the work folder in DocxExportState to be set beforehand.
 * Directive, tables and clean-up are tied together by file names, so a name changed in one place
 * must change in the others.
 */
#include "report/DocxExport.h"

#include "model/FileReplace.h"
#include "model/Format.h"
#include "model/ModelTotals.h"
#include "model/RegularFile.h"
#include "model/TextCodec.h"
#include "results/CsvFiles.h"

#include <filesystem>
#include <system_error>

namespace report
{

namespace
{

namespace fs = std::filesystem;

const char *AppTitle = "Veltora";

std::string Dot2(float value)
{
    return model::FormatDot2(value, '.');
}

std::string JoinRow(const std::vector<std::string> &fields)
{
    std::string line;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (i > 0)
            line += "; ";
        line += fields[i];
    }
    return line;
}

// columns must equal the number of fields in the rows of that table: 6 for geometry, 7 for
// openings, 15 for ties, 11 for slabs. Titles, units, fields and this count therefore change
// together.
std::vector<std::string> Head(const std::string &titles, const std::string &units, int columns)
{
    return {titles, units, CsvZeroRow(columns)};
}

// Does no range check: i must lie from 0 to PanelCount(model) - 1, as the loops here keep it.
const model::StoreyPanel &Panel(const model::WallModel &model, int i)
{
    return model.StoreyPanels[static_cast<std::size_t>(i)];
}

int PanelCount(const model::WallModel &model)
{
    // The vector always holds the top sentinel; never read past it.
    const int stored = static_cast<int>(model.StoreyPanels.size()) - 1;
    // With 4 stored elements, a count of 5 gives 3 and a count of 2 gives 2. An empty vector makes
    // stored -1, which the outer max turns into 0.
    return std::max(0, std::min<int>(model.PanelCount, stored));
}

template <class T> std::size_t ItemCount(std::int16_t count, const std::vector<T> &items)
{
    // The negative case goes first, because -1 cast to std::size_t would be huge and min would
    // then return the whole list. A count of 5 over 3 items gives 3.
    return std::min(static_cast<std::size_t>(std::max<std::int16_t>(count, 0)), items.size());
}

// The writer reads UTF-8, so every name reaches the DOCX as it was typed.
std::string FileBytes(const std::vector<std::string> &lines)
{
    std::string text;
    for (const std::string &line : lines) {
        text += line;
        text += "\r\n";
    }
    return model::WellFormedUtf8(text);
}

// A failure's message: its fixed text, the file and the reason below it.
std::string Failure(const std::string &text, const std::string &file, const std::string &why)
{
    return text + "\n" + file + "\n" + why;
}

// Copies a template into the work folder through the file layer, as every
// file of the export is written. False with `failure` naming the file that
// could not be read (the template) or written (its copy) and why.
bool CopyTemplate(const fs::path &from, const fs::path &to, const std::string &language,
                  std::string &failure)
{
    // The template is read whole before the target is touched, so a failed read leaves an earlier
    // copy as it was.
    std::string bytes;
    const model::FileRead read = model::ReadRegularFile(from.string(), bytes);
    if (read.Status != model::FileReadStatus::Read) {
        failure =
            Failure("Error copying file", from.string(), model::ReadFailureText(read, language));
        return false;
    }
    std::string error;
    if (!model::ReplaceFileAtomically(to.string(), bytes, language, error)) {
        failure = Failure("Error copying file", to.string(), error);
        return false;
    }
    return true;
}

void TieRow(std::vector<std::string> &lines, int id, const std::string &storey,
            const model::TieRecord &tie, char separator)
{
    lines.push_back(
        JoinRow({std::to_string(id), storey, results::CsvSafeText(tie.Name), Dot2(tie.X),
                 Dot2(tie.Y), Dot2(tie.PlateBase), Dot2(tie.PlateThickness), Dot2(tie.Diameter),
                 Dot2(model::TieLengthMetres(tie)), Dot2(tie.Pretension),
                 model::FormatSci(tie.SteelModulus, separator), Dot2(tie.UltimateStrain),
                 model::FormatSci(tie.SteelStrength, separator), Dot2(tie.RibThickness),
                 Dot2(tie.RibHeight)}));
}

// The thrust comes as finished text because storey rows carry a fixed "0.00" and only the roof row
// has a value to format.
void SlabRow(std::vector<std::string> &lines, const std::string &storey,
             const model::StoreyPanel &panel, const std::string &thrust)
{
    const model::SlabType &s = panel.Slab;
    lines.push_back(JoinRow({"1", storey, results::CsvSafeText(s.Name), Dot2(s.G1k), Dot2(s.G2k),
                             Dot2(s.Psi2), Dot2(s.Qk), Dot2(panel.HalfFloorLength),
                             Dot2(panel.SlabEccentricity), Dot2(s.QuasiPermanentLoad), thrust}));
}

} // namespace

void SetCsvHeaders(CsvHeaderTexts &h)
{
    h.GeometryTitles = "livello; Larghezza; Spessore; Rientro; num. aperture; num. tiranti";
    h.GeometryUnits = "[-];[m];[m];[m];[-];[-]";
    h.OpeningTitles = "id; parete aper.; descriz.; posizione dell'apertura; base dell'apertura; "
                      "altezza dell'apertura; altezza fascia inferiore";
    h.OpeningUnits = "[-];[-];[-];[m];[m];[m];[m]";
    h.TieTitles = "id; parete aper.; descriz.; coord. X; coord. Y; larg. B; spess.; diam; Lungh; "
                  "Npr; E; eps; fyd; spess. nerv; alt. nerv";
    h.TieUnits = "[-];[-];[-];[m];[m];[mm];[mm];[mm];[m];[kN];[kN/m2];[-];[kN/m2];[mm];[mm];";
    h.SlabTitles = "id; parete aper.; descriz.; G1k; G2k; psi2; Qk; int.; ecc; pvd; Spn";
    h.SlabUnits = "[-];[-];[-];[kN/m2];[kN/m2];[-];[kN/m2];[m];[m];[kN/m2];[kN]";
}

std::string CsvZeroRow(int n)
{
    std::string row;
    for (int k = 1; k <= n; ++k) {
        row += '0';
        if (k < n)
            row += ';';
    }
    return row;
}

std::string CheckDocxReportName(const std::string &reportName)
{
    if (reportName.empty())
        return "Nome della relazione mancante";
    // A line break would end the Nomefile line early and leave the rest of the name as a directive
    // line of its own. The functions that build and write the directive do not repeat this check,
    // so it belongs before them.
    if (reportName.find_first_of("\r\n") != std::string::npos)
        return "Il nome della relazione non puo' contenere un ritorno a capo:\n" + reportName;
    return {};
}

std::string DocxDirectiveText(const std::string &w, const std::string &reportName,
                              const ReportOptionArray &options, const DirectiveCounts &counts)
{
    const auto set = [&](int entry) { return options[static_cast<std::size_t>(entry)] == 1; };
    // With geometry and ties ticked but no ties in the model, the result is four lines: report
    // name, cover, pictures and geometry table.
    std::string text = "<Nomefile>\t" + reportName + "\r\n";
    text += "<Frontespizio>\t" + w + "/00_frontespizio_ita.docx\r\n";
    if (set(OptionGeometry)) {
        text += "<ImmagineINS>\t" + w + "/01_dati_str.docx;" + w + "/imm3d.bmp; " +
                "$imm3d$; Parete 3D;" + w + "/imm001.bmp; " + "$imm001$; Prospetto Frontale;" + w +
                "/imm002.bmp; " + "$imm002$; Prospetto Laterale;\r\n";
        text += "<TabellaAPP>\t" + w + "/Tabella Geometria.csv\r\n";
    }
    // The file name must match the entry in DocxTableNames under which WriteDocxTables saves the
    // table. A table left out here is still written to the folder, but the directive does not name
    // it.
    if (set(OptionOpenings) && counts.Openings > 0)
        text += "<TabellaAPP>\t" + w + "/Tabella Apertura.csv\r\n";
    if (set(OptionTies) && counts.Ties > 0)
        text += "<TabellaAPP>\t" + w + "/Tabella Tiranti.csv\r\n";
    if (set(OptionSlabs) && counts.FloorSlabs > 0)
        text += "<TabellaAPP>\t" + w + "/Tabella Solai.csv\r\n";
    return text;
}

std::vector<std::string> GeometryCsvLines(const model::WallModel &model, const CsvHeaderTexts &h)
{
    std::vector<std::string> lines = Head(h.GeometryTitles, h.GeometryUnits, 6);
    const auto row = [&](const std::string &level, const model::StoreyPanel &p) {
        lines.push_back(JoinRow({level, Dot2(p.Width), Dot2(p.Thickness), Dot2(p.OrthogonalOffset),
                                 std::to_string(p.OpeningCount), std::to_string(p.TieCount)}));
    };
    for (int i = 0; i < PanelCount(model); ++i)
        row(std::to_string(i + 1), Panel(model, i));
    if (model.RoofKind == 2)
        row("cop.", model.GablePanel);
    return lines;
}

std::vector<std::string> OpeningsCsvLines(const model::WallModel &model, const CsvHeaderTexts &h)
{
    std::vector<std::string> lines = Head(h.OpeningTitles, h.OpeningUnits, 7);
    // Numbering runs on across storeys: with 2 openings on the first and 1 on the second, the ids
    // are 1, 2 and 3 while the storey column shows 1, 1 and 2.
    int id = 0;
    for (int i = 0; i < PanelCount(model); ++i) {
        const model::StoreyPanel &p = Panel(model, i);
        for (std::size_t k = 0; k < ItemCount(p.OpeningCount, p.Openings); ++k) {
            const model::OpeningRecord &o = p.Openings[k];
            lines.push_back(
                JoinRow({std::to_string(++id), std::to_string(i + 1), results::CsvSafeText(o.Name),
                         Dot2(o.X), Dot2(o.Width), Dot2(o.Height), Dot2(o.SillHeight)}));
        }
    }
    return lines;
}

std::vector<std::string> TiesCsvLines(const model::WallModel &model, const CsvHeaderTexts &h,
                                      char separator)
{
    std::vector<std::string> lines = Head(h.TieTitles, h.TieUnits, 15);
    int id = 0;
    for (int i = 0; i < PanelCount(model); ++i) {
        const model::StoreyPanel &p = Panel(model, i);
        for (std::size_t k = 0; k < ItemCount(p.TieCount, p.Ties); ++k)
            TieRow(lines, ++id, std::to_string(i + 1), p.Ties[k], separator);
    }
    // The gable's ties continue the same numbering: after 3 storey ties the first one here has id
    // 4.
    if (model.RoofKind == 2) {
        const model::StoreyPanel &g = model.GablePanel;
        for (std::size_t k = 0; k < ItemCount(g.TieCount, g.Ties); ++k)
            TieRow(lines, ++id, "cop.", g.Ties[k], separator);
    }
    return lines;
}

std::vector<std::string> SlabsCsvLines(const model::WallModel &model, const CsvHeaderTexts &h)
{
    std::vector<std::string> lines = Head(h.SlabTitles, h.SlabUnits, 11);
    for (int i = 0; i < PanelCount(model); ++i)
        SlabRow(lines, std::to_string(i + 1), Panel(model, i), "0.00");
    // The roof slab is taken from the gable panel for kind 1 as well, whereas geometry and ties
    // use that panel only for kind 2.
    if (model.RoofKind == 1 || model.RoofKind == 2)
        SlabRow(lines, "cop.", model.GablePanel, Dot2(model.GablePanel.RoofThrust));
    return lines;
}

bool WriteDocxDirective(DocxExportState &state, const std::string &programFolder,
                        const std::string &reportName, const model::WallModel &model,
                        const std::string &language, model::UserDialogs &dialogs)
{
    const std::string &w = state.WorkFolder;
    state.DirectivePath = w + "/dir.txt";
    const fs::path templates = fs::path(programFolder) / "Data" / "recordQVX" / "ITA";
    for (const char *name : DocxTemplateNames) {
        std::string failure;
        if (!CopyTemplate(templates / name, fs::path(w) / name, language, failure))
            dialogs.Message(AppTitle, failure, model::MsgIcon::Warning);
    }
    DirectiveCounts counts;
    counts.Openings = model::CountOpenings(model, dialogs);
    // Both kinds of tie go into one sum, so either is enough to bring the ties table into the
    // directive.
    counts.Ties = model::CountTies(model, 1, dialogs) + model::CountTies(model, 0, dialogs);
    counts.FloorSlabs = model::CountFloorSlabs(model, dialogs);
    std::string error;
    const std::string text = DocxDirectiveText(w, reportName, state.Options, counts);
    if (!model::ReplaceFileAtomically(state.DirectivePath, model::WellFormedUtf8(text), language,
                                      error)) {
        dialogs.Message(AppTitle,
                        Failure("Impossibile Creare Direttiva", state.DirectivePath, error));
        return false;
    }
    return true;
}

int WriteDocxTables(const DocxExportState &state, const model::WallModel &model, char separator,
                    const std::string &language, model::UserDialogs &dialogs)
{
    CsvHeaderTexts h;
    SetCsvHeaders(h);
    // Tables, failure texts and DocxTableNames are matched by the index t, so the three lists must
    // keep one order. Options and counts play no part: a wall without ties still gets a ties table
    // with its three head lines.
    const std::vector<std::string> tables[4] = {
        GeometryCsvLines(model, h), OpeningsCsvLines(model, h), TiesCsvLines(model, h, separator),
        SlabsCsvLines(model, h)};
    const char *failures[4] = {
        "Impossibile Creare Tabella Geometria", "Impossibile Creare Tabella Aperture",
        "Impossibile Creare Tabella Tiranti", "Impossibile Ricerca Archivio in uso"};
    int written = 0;
    for (int t = 0; t < 4; ++t) {
        const std::string path = state.WorkFolder + "/" + DocxTableNames[t];
        std::string error;
        if (model::ReplaceFileAtomically(path, FileBytes(tables[t]), language, error))
            ++written;
        else
            dialogs.Message(AppTitle, Failure(failures[t], path, error));
    }
    return written;
}

std::vector<std::string> DocxExportFileNames()
{
    // A file added to the export must be listed here too. Otherwise the clean-up leaves it behind,
    // and the folder with it, since fs::remove deletes a directory only when it is empty.
    std::vector<std::string> names{"dir.txt"};
    names.insert(names.end(), std::begin(DocxTemplateNames), std::end(DocxTemplateNames));
    names.insert(names.end(), std::begin(DocxPictureNames), std::end(DocxPictureNames));
    names.insert(names.end(), std::begin(DocxTableNames), std::end(DocxTableNames));
    return names;
}

void ClearDocxWorkFolder(const std::string &folder, model::UserDialogs &dialogs)
{
    // Passed to the filesystem calls so that their failures come back as codes instead of
    // exceptions.
    std::error_code ec;
    // An empty text would name the current folder: never clean that.
    if (folder.empty() || !fs::is_directory(folder, ec))
        return;
    for (const std::string &name : DocxExportFileNames()) {
        const fs::path file = fs::path(folder) / name;
        // symlink_status looks at the link itself, so a link whose target is gone is still found
        // and removed. Names that were not written are skipped.
        if (!fs::exists(fs::symlink_status(file, ec)))
            continue;
        // Each test of the condition is an attempt to delete. When the file has vanished in the
        // meantime, remove gives false without an error, and that also ends the loop.
        while (!fs::remove(file, ec) && ec) {
            if (ec == std::errc::permission_denied || ec == std::errc::operation_not_permitted) {
                const model::MsgAnswer a = dialogs.Message(
                    "Unable to Delete File",
                    "Could not delete " + name +
                        ". Permission denied. File may be open by another user or otherwise "
                        "locked.",
                    model::MsgIcon::Warning, model::MsgButtons::AbortRetryIgnore);
                if (a == model::MsgAnswer::Retry)
                    continue;
                // Leaves only the inner loop: the clean-up goes on with the next file, but the
                // folder stays because this one is still in it.
                if (a == model::MsgAnswer::Ignore)
                    break;
                return; // Abort, or the box closed
            }
            // Other errors offer no retry: the message is shown once and the clean-up stops,
            // leaving the remaining files and the folder in place.
            dialogs.Message("Error Deleting File", "Error deleting file " + name + ".",
                            model::MsgIcon::Critical);
            return;
        }
    }
    // Only an emptied folder goes: anything else in it was not ours.
    fs::remove(folder, ec);
}

} // namespace report
