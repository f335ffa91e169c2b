/*
 * Lists the pictures a report needs and swaps their placeholders in the RTF body for embedded PNG
 * data. ReportPictureSlots derives the list from the wall, the analysis and the options.
 * InsertReportImages has each slot drawn by the given source and puts the result in with
 * RtfPicture. RemovePlaceholders comes last, with the same list, because it erases whatever
 * placeholders it still finds.
 */
#include "report/ReportPictures.h"

#include "model/TextCodec.h"
#include "report/results/ResultLines.h"

namespace report
{

namespace
{

bool Is3D(PictureKind kind)
{
    return kind == PictureKind::WallModel3D || kind == PictureKind::Mechanism3D;
}

} // namespace

const char *PgaStateName(int state)
{
    // The order fixes the state numbers used below: 0 to 3 are the first four names, 4 and 5 the
    // two ending in "NL".
    static const char *names[6] = {"SLO", "SLD", "SLV", "SLC", "SLVNL", "SLCNL"};
    return state >= 0 && state < 6 ? names[state] : "";
}

std::vector<PictureSlot> ReportPictureSlots(const ReportContext &ctx)
{
    std::vector<PictureSlot> slots;
    // Leaves the placed size at 0, which InsertReportImages reads as "show at the drawn size".
    const auto add = [&](std::string placeholder, PictureKind kind, int index, int w, int h) {
        slots.push_back({std::move(placeholder), kind, index, w, h});
    };
    add("$imm01$", PictureKind::Spectrum, 0, 4800, 3500);
    add("$imm02$", PictureKind::WallModel3D, 0, 6700, 8650);
    add("$imm03$", PictureKind::FrontElevation, 0, 6700, 8650);
    add("$imm04$", PictureKind::SideSection, 0, 6700, 8650);
    for (int k = 0; k < ctx.Wall.PanelCount; ++k)
        add("$immW" + std::to_string(k) + "$", PictureKind::PanelView, k, 6700, 3650);
    if (ctx.Wall.RoofKind > 1)
        add("$immcop$", PictureKind::GableView, ctx.Wall.PanelCount, 6700, 3650);
    const analysis::AnalysisState &a = ctx.Analysis;
    for (int k = 0; k < a.MechCount; ++k)
        add("$immCin" + std::to_string(k) + "$", PictureKind::Mechanism3D, k, 6700, 8650);
    const seismic::SeismicState &seis = ctx.Seismic;
    const model::AnalysisOptions &o = ctx.Options;
    // Converted because the body is Windows-1252, where this sign is a single byte; the UTF-8 form
    // would not be found. RtfEscape writes the sign in ordinary text as a hex escape, so it is not
    // taken for this placeholder.
    if (a.MechCount > 0 && seis.Ec8Active != 0)
        add(model::Utf8ToCp1252("§"), PictureKind::PgaDiagramEc8, 0, 4800, 3500);
    if (a.MechCount > 0 && seis.NtcActive != 0) {
        // Kind 1 covers states 0 to 3, kind 2 states 4 and 5, and other values all six.
        const int first = o.AnalysisKind == 2 ? 4 : 0;
        const int last = o.AnalysisKind == 1 ? 3 : 5;
        for (int s = first; s <= last; ++s) {
            if (o.PgaStateFlags[static_cast<std::size_t>(s)] != 1)
                continue;
            add(std::string("$immPGA") + PgaStateName(s) + "$", PictureKind::PgaChart, s, 4800,
                3500);
            add(std::string("$immTR") + PgaStateName(s) + "$", PictureKind::TrChart, s, 4800, 3500);
            // Two on a line of 9752 twips, each centred on its half.
            for (auto it = slots.end() - 2; it != slots.end(); ++it) {
                it->PlacedWidthTwips = 4700;
                // Multiplied before dividing to keep the ratio in whole numbers: 16450000 / 4800
                // gives 3427. Dividing 3500 by 4800 first would give 0.
                it->PlacedHeightTwips = 4700 * 3500 / 4800;
            }
        }
    }
    if (o.AnalysisKind == 1)
        return slots;
    // NonLinearStates 0 asks for both curves, 1 for SLV only and 2 for SLC only. SLC also needs
    // its spectrum to exist.
    const bool slv = o.NonLinearStates == 0 || o.NonLinearStates == 1;
    const bool slc = (o.NonLinearStates == 0 || o.NonLinearStates == 2) && SlcSpectrumExists(seis);
    for (int k = 0; k < a.MechCount; ++k) {
        if (slv)
            add("$immADRSV" + std::to_string(k) + "$", PictureKind::CapacitySlv, k, 6700, 3650);
        if (slc)
            add("$immADRSC" + std::to_string(k) + "$", PictureKind::CapacitySlc, k, 6700, 3650);
    }
    return slots;
}

std::string RtfPicture(const ReportPicture &picture, int widthTwips, int heightTwips)
{
    static const char hex[] = "0123456789abcdef";
    // \picw and \pich are the pixel size of the image, \picwgoal and \pichgoal the size shown, in
    // twips.
    std::string s = "{\\pict\\pngblip\\picw" + std::to_string(picture.WidthPx) + "\\pich" +
                    std::to_string(picture.HeightPx) + "\\picwgoal" + std::to_string(widthTwips) +
                    "\\pichgoal" + std::to_string(heightTwips) + "\n";
    // Two hex digits per byte, a line break for every 64 bytes, and a little room for the closing
    // brace.
    s.reserve(s.size() + picture.Png.size() * 2 + picture.Png.size() / 64 + 4);
    std::size_t column = 0;
    // Read as unsigned so that the shift gives 0 to 15; a negative char would index outside the
    // digits.
    for (unsigned char b : picture.Png) {
        s += hex[b >> 4];
        s += hex[b & 0xF];
        if (++column == 64) {
            s += '\n';
            column = 0;
        }
    }
    s += "}";
    return s;
}

int InsertReportImages(std::string &rtf, const std::vector<PictureSlot> &slots,
                       ReportPictureSource &source, model::UserDialogs &dialogs)
{
    int inserted = 0;
    for (const PictureSlot &slot : slots) {
        // Looked up before drawing, so a slot whose placeholder the body lacks costs no drawing.
        // The search starts at the head each time, because earlier insertions have moved the text.
        const std::size_t at = rtf.find(slot.Placeholder);
        if (at == std::string::npos)
            continue;
        // Inside the loop, so one failing picture does not stop the rest. The text is changed only
        // after drawing has succeeded, which leaves the placeholder whole on failure.
        try {
            ReportPicture picture;
            if (!source.Draw(slot, picture))
                continue;
            const bool placed = slot.PlacedWidthTwips > 0 && slot.PlacedHeightTwips > 0;
            rtf.replace(at, slot.Placeholder.size(),
                        RtfPicture(picture, placed ? slot.PlacedWidthTwips : slot.WidthTwips,
                                   placed ? slot.PlacedHeightTwips : slot.HeightTwips));
            ++inserted;
        } catch (const std::exception &) {
            dialogs.Message(ReportTitle,
                            Is3D(slot.Kind) ? "Impossibile Inserire Immagine 3D"
                                            : "Impossibile Inserire Immagine",
                            model::MsgIcon::None, model::MsgButtons::Ok);
        }
    }
    return inserted;
}

void RemovePlaceholders(std::string &rtf, const std::vector<PictureSlot> &slots)
{
    // Erases one occurrence per slot; a placeholder already replaced by its picture is simply not
    // found.
    for (const PictureSlot &slot : slots) {
        const std::size_t at = rtf.find(slot.Placeholder);
        if (at != std::string::npos)
            rtf.erase(at, slot.Placeholder.size());
    }
}

} // namespace report
