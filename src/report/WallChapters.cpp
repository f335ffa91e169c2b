/*
 * Builds the wall geometry chapter as RTF source, in Italian or English, from the wall model held
 * by the report context. WriteWallsGeometry drives it: three general pictures, then data and
 * masonry for each storey panel, then the roof cover. The block helpers return strings and leave
 * the context as it is; only Caption moves the shared figure number on, so the order of the calls
 * fixes the numbering. With two panels and a gable the chapter takes 3 + 2 + 1 = 6 figures. Lists
 * are read through ItemAt with the panel's own counts, and a failure anywhere below surfaces in
 * WriteWallsGeometry.
 */
#include "report/WallChapters.h"

#include "model/Format.h"
#include "report/RtfRuns.h"

namespace report
{

namespace
{

std::string Indent(int spaces)
{
    // The count must not be negative: the cast would turn it into a huge size and the string
    // constructor would throw.
    return std::string(static_cast<std::size_t>(spaces), ' ');
}

// indent(8), label, " \tab ", value, unit, terminator.
std::string ItemLine(const std::string &label, const std::string &value, const char *unit,
                     const char *terminator = "\\par")
{
    // The default terminator has no space after it. An RTF reader takes the first space of the
    // next line's indent as its delimiter, so whatever is appended next must not begin with a
    // letter or digit, which would become part of the control word.
    return Indent(8) + label + " \\tab " + value + unit + terminator;
}

const std::string &TieKindText(const ReportContext &ctx, std::int16_t kind)
{
    // The names of the tie kinds start at entry 20 of the archive texts, so kind 1 reads entry 21.
    return ItemAt(ctx.Texts.ArchiveFieldTexts, 20 + kind);
}

// The caption of a figure, then the figure number advanced.
std::string Caption(ReportContext &ctx, const std::string &prefix, const std::string &text)
{
    // The text must be complete before the number advances, because FigureText reads the current
    // figure from the same context. Size 14 is in half-points, a 7 pt caption; the extra "\par "
    // after the run leaves an empty line below it.
    std::string s =
        RtfRun(std::string(61, ' ') + prefix + FigureText(ctx) + text + "\\par ", 14, 0, 0) +
        "\\par ";
    AdvanceFigure(ctx);
    return s;
}

// The tie-rod block of a storey panel or of the gable. The English storey
// form gives a rectangular plate two lines (base and height).
std::string TieBlock(const ReportContext &ctx, const model::StoreyPanel &panel,
                     bool plateHeightLine)
{
    // Writes one group of lines for each tie-rod, at three indent levels: 3 spaces for the block
    // title, 6 for the numbered name and 8 for the values. The block opens no run of its own, so
    // it takes the font and size of whatever precedes it, here the dimension lines.
    const bool ita = ctx.Italian();
    const char sep = ctx.Separator();
    std::string s =
        Indent(3) + (ita ? "Caratteristiche dei tiranti: \\par" : "Tie rod characteristics: \\par");
    for (int k = 0; k < panel.TieCount; ++k) {
        // Records are 0-based and the printed number is k + 1. TieCount, not the length of the
        // list, sets how many are read, so the two have to agree.
        const model::TieRecord &t = ItemAt(panel.Ties, k);
        s += Indent(6) + (ita ? "Tirante n° " : "Tie rods n° ") + std::to_string(k + 1) + ":  " +
             RtfEscape(t.Name) + "\\par";
        s += ItemLine(ita ? "Tipologia del Tirante: " : "Type of tie rods: ",
                      TieKindText(ctx, t.TieKind), "");
        s += ItemLine(ita ? "Sforzo di Pretensione del Tirante: "
                          : "Pretension Stress of Tie rods: ",
                      ReportNumber(t.Pretension, "0.00", sep), " [kN]");
        // "f" is the Symbol letter for phi, the diameter sign; the helper returns to the 10 pt
        // body size after it.
        s += ItemLine(
            std::string(ita ? "Diametro del cavo del Tirante " : "Cable diameter of Tie rods ") +
                RtfSymbol28To20("f") + ": ",
            ReportNumber(t.Diameter, "0.00", sep), " [mm]");
        s += ItemLine(ita ? "Lunghezza del cavo del Tirante: " : "Cable length of Tie rods: ",
                      ReportNumber(model::TieLengthMetres(t), "0.00", sep), " [m]");
        s += ItemLine(ita ? "Modulo Elastico di Young del Tirante: "
                          : "Young's Elastic Module of Tie rods: ",
                      model::FormatSci(t.SteelModulus, sep), " [kN/mq]");
        s += ItemLine(
            std::string(ita ? "Tensione di Calcolo del Tirante f" : "Design Stress of Tie rods f") +
                RtfSubscript("yd") + ": ",
            model::FormatSci(t.SteelStrength, sep), " [kN/mq]");
        s += ItemLine(ita ? "Deformazione ultima del Tirante: "
                          : "Ultimate deformation del Tirante: ",
                      model::FormatSci(t.UltimateStrain, sep), " [-]");
        s += ItemLine(ita ? "Spessore del Capochiave: " : "Thickness of the Capochiave: ",
                      model::FormatFixed2(t.PlateThickness, sep), " [mm]");
        // A height above zero marks a rectangular plate. With no height the plate is round, and
        // PlateBase holds its diameter instead of its base.
        if (t.PlateHeight > 0) {
            s += ItemLine(ita ? "Base del Capochiave: " : "Base of the Capochiave: ",
                          model::FormatFixed2(t.PlateBase, sep), " [mm]");
            if (plateHeightLine && !ita)
                s += ItemLine("Height of the Capochiave: ", model::FormatFixed2(t.PlateHeight, sep),
                              " [cm]");
        } else {
            s += ItemLine(ita ? "Diametro del Capochiave: " : "Diameter of the Capochiave: ",
                          model::FormatFixed2(t.PlateBase, sep), " [mm]");
        }
        s += ItemLine(ita ? "Spessore della nervatura: " : "Rib thickness: ",
                      model::FormatFixed2(t.RibThickness, sep), " [mm]");
        s += ItemLine(ita ? "Altezza della nervatura: " : "Heigth Rib: ",
                      model::FormatFixed2(t.RibHeight, sep), " [mm]");
        s += ItemLine(ita ? "Posizione Verticale del Tirante: "
                          : "Vertical Position of the Tie rods: ",
                      ReportNumber(t.Y, "0.00", sep), " [m]");
        // The last line of each tie-rod carries two paragraph marks, which leaves an empty line
        // before the next one. Their closing space is already the delimiter, so the following
        // indent keeps its full width.
        s += ItemLine(ita ? "Posizione Orizzontale del Tirante: "
                          : "Horizontal Position of the Tie rods: ",
                      ReportNumber(t.X, "0.00", sep), " [m]", "\\par \\par ");
    }
    return s;
}

// The floor or roof slab bearing on a panel. The storey form exists in
// Italian only and ends in "\par \par"; the cover form has English labels
// too and ends in "\par" (Italian) or "\par \par " (English).
std::string SlabBlock(const ReportContext &ctx, const model::StoreyPanel &panel, bool cover)
{
    // Lists the loads of the slab, then its half length, its eccentricity and the two design
    // loads. Loads come from the slab type, while half length, eccentricity and direction belong
    // to the panel that carries it.
    const bool ita = ctx.Italian();
    const char sep = ctx.Separator();
    const model::SlabType &slab = panel.Slab;
    // With SlabDirection 1 the vertical design load is printed as zero, and with another direction
    // it is the quasi-permanent load. The horizontal one is that load in both cases: for a load of
    // 5.5 and direction 1 the report shows 0 for p_vd and 5.5 for p_hd.
    const std::string vertical =
        model::FormatFixed2(panel.SlabDirection == 1 ? 0.0f : slab.QuasiPermanentLoad, sep);
    const std::string horizontal = model::FormatFixed2(slab.QuasiPermanentLoad, sep);
    // This label comes from the shared panel grid texts, not from a literal here, so a change to
    // entry 19 of that list changes the report too.
    const std::string eccentricity = ItemAt(ctx.Texts.PanelGridTexts, 19) + ": ";
    std::string s = Indent(3) + (ita ? "Descrizione Tipologia di Solaio: \\par"
                                     : "Description Type of Slab: \\par");
    s += Indent(6) + RtfEscape(slab.Name) + "\\par";
    s += ItemLine("G" + RtfSubscript("1k") +
                      (ita ? " carico permanente strutturale del solaio: "
                           : " permanent structural load on the floor: "),
                  model::FormatFixed2(slab.G1k, sep), " [kN/mq]");
    s += ItemLine("G" + RtfSubscript("2k") +
                      (ita ? " carico permanente non strutturale del solaio: "
                           : " non-structural permanent load of the floor: "),
                  model::FormatFixed2(slab.G2k, sep), " [kN/mq]");
    s += ItemLine(RtfSymbol22To20("y") + RtfSubscript("2") +
                      (ita ? " coefficiente carico variabile del solaio:"
                           : " variable load coefficient of the floor:"),
                  model::FormatFixed2(slab.Psi2, sep), " [-]");
    s += ItemLine("Q" + RtfSubscript("k") +
                      (ita ? " carico variabile del solaio: " : " variable load of the floor: "),
                  model::FormatFixed2(slab.Qk, sep), " [kN/mq]");
    s += ItemLine(ita ? "is: semi-lunghezza del solaio: " : "is: half length of the floor: ",
                  model::FormatFixed2(panel.HalfFloorLength, sep), " [m]");
    s += ItemLine(eccentricity, model::FormatFixed2(panel.SlabEccentricity, sep), " [m]");
    s += ItemLine("p" + RtfSubscript("vd") +
                      (ita ? " carico di calcolo verticale del solaio della parete: "
                           : " vertical design load of the floor slab: "),
                  vertical, " [kN/mq]");
    // Only the English cover form ends with a delimiting space. After the other two the next text
    // has to start with a space or a backslash.
    const char *end = !cover ? "\\par \\par" : (ita ? "\\par" : "\\par \\par ");
    s += ItemLine("p" + RtfSubscript("hd") +
                      (ita ? " carico di calcolo orizzontale del solaio della parete: "
                           : " horizontal design load of the floor slab: "),
                  horizontal, " [kN/mq]", end);
    return s;
}

// The dimension lines of a storey panel or of the gable: the first in its
// own body run, the others as plain text.
struct DimensionLine {
    // Written without a colon, which DimensionLines adds together with the tab.
    std::string Label;
    float Value;
    // Starts with its own space, as " [m]", since value and unit are joined directly.
    const char *Unit;
};

std::string DimensionLines(const ReportContext &ctx, const std::vector<DimensionLine> &lines)
{
    std::string s;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const DimensionLine &l = lines[i];
        const std::string text = l.Label + ": \\tab " +
                                 ReportNumber(l.Value, "0.00", ctx.Separator()) + l.Unit + "\\par ";
        // The first run's "\plain" resets the 7 pt size left by the caption above and sets the 10
        // pt body. The other lines inherit it, so a different run placed between them would change
        // how they look. An empty list gives an empty string.
        s += i == 0 ? RtfRun(text, 20, 0, 0) : text;
    }
    return s;
}

// Same layout as the tie-rod block: title, numbered and escaped name, then the values, with an
// empty line after each opening. WriteWallData calls it only for a count above zero, as otherwise
// the title would stand alone.
std::string OpeningBlock(const ReportContext &ctx, const model::StoreyPanel &panel)
{
    const bool ita = ctx.Italian();
    const char sep = ctx.Separator();
    std::string s = Indent(3) + (ita ? "Caratteristiche delle Aperture: \\par"
                                     : "Features of the Openings: \\par");
    for (int k = 0; k < panel.OpeningCount; ++k) {
        const model::OpeningRecord &o = ItemAt(panel.Openings, k);
        s += Indent(6) + (ita ? "Apertura n° " : "Opening n° ") + std::to_string(k + 1) + ":  " +
             RtfEscape(o.Name) + "\\par";
        s += ItemLine(ita ? "Altezza dell'apertura: " : "Opening height: ",
                      ReportNumber(o.Height, "0.00", sep), " [m]");
        s += ItemLine(ita ? "Base dell'apertura: " : "Opening width: ",
                      ReportNumber(o.Width, "0.00", sep), " [m]");
        s += ItemLine(ita ? "Altezza inferiore dell'apertura: " : "Lower height of the opening: ",
                      ReportNumber(o.SillHeight, "0.00", sep), " [m]");
        s += ItemLine(ita ? "Posizione dell'apertura: " : "Opening position: ",
                      ReportNumber(o.X, "0.00", sep), " [m]", "\\par \\par ");
    }
    return s;
}

std::string SideWallBlock(const ReportContext &ctx, const model::StoreyPanel &panel)
{
    const bool ita = ctx.Italian();
    const char sep = ctx.Separator();
    std::string s;
    // The heading is inside the loop, so it is repeated for each side wall and the walls carry no
    // number.
    for (int k = 0; k < panel.SideWallCount; ++k) {
        const model::SideWallRecord &w = ItemAt(panel.SideWalls, k);
        const std::string position =
            ItemLine(ita ? "Posizione orizzontale della parete di Ammorsamento: "
                         : "Horizontal position of the Adhesion wall: ",
                     model::FormatFixed2(w.X, sep), " [m]");
        const std::string heading =
            Indent(3) + (ita ? "Caratteristiche parete di ammorsamento: \\par"
                             : "Characteristics of the walls : \\par");
        // The two languages order these lines differently: Italian puts the heading first, English
        // the position.
        s += ita ? heading + position : position + heading;
        s += ItemLine(ita ? "Larghezza Inferiore della parete di Ammorsamento: "
                          : "Bottom Width of the Adhesion wall: ",
                      model::FormatFixed2(w.LowerBase, sep), " [m]");
        s += ItemLine(ita ? "Larghezza Superiore della parete di Ammorsamento: "
                          : "Upper Width of the Adhesion Wall: ",
                      model::FormatFixed2(w.UpperBase, sep), " [m]");
        s += ItemLine(ita ? "Inclinazione della parete di Ammorsamento: "
                          : "Inclination of the Adhesion wall: ",
                      model::FormatFixed2(w.Angle, sep), " [°]");
        s += ItemLine(ita ? "Spessore della parete di Ammorsamento: "
                          : "Thickness of the Adhesion wall: ",
                      model::FormatFixed2(w.Thickness, sep), " [m]", "\\par \\par ");
    }
    return s;
}

std::string TopLoadBlock(const ReportContext &ctx, const model::StoreyPanel &panel)
{
    // The labels exist in Italian only, so the caller has to check the language before using this
    // block.
    const char sep = ctx.Separator();
    return ItemLine("G" + RtfSubscript("k") + " carico permanente strutturale della parete: ",
                    model::FormatFixed2(panel.DistributedLoad, sep), " [kN/m]") +
           ItemLine("e" + RtfSubscript("k") + " eccentricità carico permanente della parete: ",
                    model::FormatFixed2(panel.LoadEccentricity, sep), " [m]");
}

} // namespace

std::string WriteWallData(ReportContext &ctx, std::int16_t index)
{
    // The panel is looked up before anything is written, so a bad index throws with the figure
    // number still untouched. A list shorter than its count throws later, after Caption has
    // already taken a number.
    const model::StoreyPanel &panel = PanelAt(ctx, index);
    const bool ita = ctx.Italian();
    const std::string n = std::to_string(index + 1);
    // The placeholder uses the 0-based index and the visible texts the 1-based number: index 0
    // gives "$immW0$" and "n° 1". Whoever fills in the pictures has to use the 0-based form.
    std::string s = std::string(21, ' ') + "$immW" + std::to_string(index) + "$\\par ";
    s += Caption(ctx, ita ? "Figura: " : "Picture: ",
                 (ita ? " - Prospetto della parete n° " : " - Wall view n° ") + n);
    std::vector<DimensionLine> header = {
        {(ita ? "Altezza della parete n° " : "Wall height n° ") + n, panel.Height, " [m]"},
        {(ita ? "Larghezza della parete n° " : "Wall width n° ") + n, panel.Width, " [m]"},
        {(ita ? "Spessore della parete n° " : "Wall thickness n° ") + n, panel.Thickness, " [m]"},
        {(ita ? "Rientro della parete n° " : "Return of the wall n° ") + n, panel.OrthogonalOffset,
         " [m]"},
    };
    // The self weight is an Italian-only line, like the floor slab and the top load below; the
    // English section ends after the side walls.
    if (ita)
        header.push_back({"Peso della parete n° " + n, panel.SelfWeight, " [kN]"});
    s += DimensionLines(ctx, header);
    if (panel.OpeningCount > 0)
        s += OpeningBlock(ctx, panel);
    if (panel.TieCount > 0)
        s += TieBlock(ctx, panel, true);
    if (panel.SideWallCount > 0)
        s += SideWallBlock(ctx, panel);
    // A half length of zero means that no floor bears on this panel.
    if (ita && panel.HalfFloorLength > 0)
        s += SlabBlock(ctx, panel, false);
    if (ita && panel.DistributedLoad > 0)
        s += TopLoadBlock(ctx, panel);
    return s;
}

std::string WriteCoverGeometry(ReportContext &ctx)
{
    // The title and, where there is one, the slab are written for every roof kind. Picture,
    // caption, dimensions and tie-rods need a gable, so another kind leaves the figure number as
    // it was.
    const bool ita = ctx.Italian();
    const model::StoreyPanel &gable = ctx.Wall.GablePanel;
    const bool isGable = ctx.Wall.RoofKind == 2;
    // The two 1s are underline and bold. The paragraph mark sits in a second run of size 20, whose
    // "\plain" ends both and returns to the body size.
    std::string s = RtfRun(ita ? "Geometria della Copertura:" : "Cover Geometry:", 22, 1, 1) +
                    RtfRun("\\par ", 20, 0, 0);
    if (isGable) {
        s += std::string(21, ' ') + "$immcop$\\par ";
        s += Caption(ctx, ita ? "Figura: " : "Picture: ",
                     ita ? " - Prospetto della copertura " : " - Cover prospectus ");
        s += DimensionLines(
            ctx, {{ita ? "Altezza della Copertura " : "Cover Height ", gable.Height, " [m]"},
                  {ita ? "Larghezza della Copertura " : "Cover width ", gable.Width, " [m]"},
                  {ita ? "Spessore della Copertura " : "Cover Thickness ", gable.Thickness, " [m]"},
                  {ita ? "Rientro della Copertura " : "Return of the Cover ",
                   gable.OrthogonalOffset, " [m]"}});
        if (gable.TieCount > 0)
            s += TieBlock(ctx, gable, false);
    }
    if (gable.HalfFloorLength > 0)
        s += SlabBlock(ctx, gable, true);
    // The gable shows the masonry of the highest storey panel: panels are 0-based from the bottom,
    // so with three of them this is index 2.
    if (isGable)
        s += WriteWallMasonry(ctx, static_cast<std::int16_t>(ctx.Wall.PanelCount - 1)) +
             "\\par \\par ";
    return s;
}

std::string WriteWallsGeometry(ReportContext &ctx)
{
    const bool ita = ctx.Italian();
    // The title is built outside the try block, so it is returned even when the first picture or
    // panel fails.
    std::string s = RtfRun(ita ? "Geometria delle pareti:" : "Geometry of walls:", 22, 1, 1) +
                    RtfRun("\\par ", 20, 0, 0);
    try {
        struct Picture {
            const char *Placeholder, *Ita, *Eng;
        };
        const Picture pictures[3] = {
            {"$imm02$ ", " - Modello 3D della parete ", " - 3D model of the wall "},
            {"$imm03$ ", " - Prospetto della parete ", " - Wall view "},
            {"$imm04$ ", " - Sezione della parete ", " - Section of the wall "},
        };
        for (const Picture &p : pictures) {
            // Placeholder and caption are joined in a local string and appended together, so a
            // caption that throws leaves no picture without its text.
            std::string block = std::string(21, ' ') + p.Placeholder + "\\par ";
            block += Caption(ctx, ita ? "Figura: " : "Picture: ", ita ? p.Ita : p.Eng);
            s += block;
        }
        for (std::int16_t i = 0; i < ctx.Wall.PanelCount; ++i) {
            // Data and masonry are appended in two steps. If the masonry throws, the panel's data
            // stays in the chapter; if the data throws, nothing of that panel is added, though its
            // caption may have used a figure number.
            s += WriteWallData(ctx, i);
            s += WriteWallMasonry(ctx, i) + "\\par \\par ";
        }
        if (ctx.Wall.RoofKind > 0)
            s += WriteCoverGeometry(ctx);
    } catch (const std::exception &) {
        // The exception ends here, so the caller gets the partial chapter as a normal result and
        // only this message tells of the failure. Later panels and the cover are skipped as well.
        ctx.Dialogs.Message(ReportTitle, "Impossibile Definire Geometria", model::MsgIcon::None,
                            model::MsgButtons::Ok);
    }
    return s;
}

} // namespace report
