#include "dxf/DxfReader.h"

#include "model/FileSize.h"
#include "model/Format.h"
#include "model/RegularFile.h"
#include "model/TextCodec.h"
#include "texts/FileTexts.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <set>

namespace dxf
{

namespace
{

constexpr std::string_view kBinarySentinel = "AutoCAD Binary DXF";
constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";
// Far more than any facade drawing holds; it bounds what a damaged file can
// make the reader keep.
constexpr std::size_t kMaxPolylines = 100000;

bool IsBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\r';
}

std::string_view Trimmed(std::string_view s)
{
    while (!s.empty() && IsBlank(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && IsBlank(s.back()))
        s.remove_suffix(1);
    return s;
}

// The lines of the file, one pair of code and value at a time. Lines end
// in LF (a CR before it is taken off with the blanks), or in CR alone in a
// file without LF, as older Macintosh programs write them.
class PairReader
{
  public:
    explicit PairReader(std::string_view text)
        : m_text(text), m_lineEnd(text.find('\n') == std::string_view::npos ? '\r' : '\n')
    {
    }

    enum class Step { Pair, End, Truncated, BadCode };

    Step Next()
    {
        std::string_view codeLine;
        if (!NextLine(codeLine))
            return Step::End;
        m_codeLineNumber = m_lineNumber;
        const std::string_view code = Trimmed(codeLine);
        const auto [end, ec] = std::from_chars(code.data(), code.data() + code.size(), m_code);
        if (code.empty() || ec != std::errc() || end != code.data() + code.size()) {
            m_badCode = std::string(code);
            return Step::BadCode;
        }
        std::string_view value;
        if (!NextLine(value))
            return Step::Truncated;
        // Trailing blanks and the CR of a CR LF line end are no part of a value.
        while (!value.empty() && IsBlank(value.back()))
            value.remove_suffix(1);
        m_value = value;
        return Step::Pair;
    }

    int Code() const { return m_code; }
    std::string_view Value() const { return m_value; }
    int CodeLine() const { return m_codeLineNumber; }
    int ValueLine() const { return m_lineNumber; }
    const std::string &BadCode() const { return m_badCode; }

  private:
    bool NextLine(std::string_view &line)
    {
        if (m_pos >= m_text.size())
            return false;
        const std::size_t end = m_text.find(m_lineEnd, m_pos);
        const std::size_t stop = end == std::string_view::npos ? m_text.size() : end;
        line = m_text.substr(m_pos, stop - m_pos);
        m_pos = end == std::string_view::npos ? m_text.size() : end + 1;
        ++m_lineNumber;
        return true;
    }

    std::string_view m_text;
    char m_lineEnd;
    std::size_t m_pos = 0;
    int m_lineNumber = 0;
    int m_codeLineNumber = 0;
    int m_code = 0;
    std::string_view m_value;
    std::string m_badCode;
};

// A code point a message may show: no control character (C0, DEL, C1).
bool IsPrintable(char32_t c)
{
    return c >= 0x20 && !(c >= 0x7F && c <= 0x9F);
}

// Whether UTF-8 text is text a person can read: well formed, with no
// control character but the tab. A binary file read as lines is not.
bool IsPrintableText(std::string_view text)
{
    for (std::size_t i = 0; i < text.size();) {
        char32_t c = 0;
        const std::size_t length = model::DecodeUtf8(text, i, c);
        if (length == 0 || (c != U'\t' && !IsPrintable(c)))
            return false;
        i += length;
    }
    return true;
}

bool ParseNumber(std::string_view text, double &value)
{
    const std::string_view t = Trimmed(text);
    const char *first = t.data();
    if (!t.empty() && t.front() == '+')
        ++first;
    const auto [end, ec] = std::from_chars(first, t.data() + t.size(), value);
    return !t.empty() && ec == std::errc() && end == t.data() + t.size() && std::isfinite(value);
}

// A code point as layer names are compared: letters of ASCII and of
// Windows-1252 in lower case.
char32_t FoldedLetter(char32_t c)
{
    if ((c >= U'A' && c <= U'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7)) // not ×
        return c + 0x20;
    switch (c) {
    case 0x0160: // Š
    case 0x0152: // Œ
    case 0x017D: // Ž
        return c + 1;
    case 0x0178: // Ÿ
        return 0x00FF;
    default:
        return c;
    }
}

} // namespace

std::u32string FoldedLayerName(std::string_view name)
{
    std::u32string folded;
    for (std::size_t i = 0; i < name.size();) {
        char32_t c = 0;
        const std::size_t length = model::DecodeUtf8(name, i, c);
        if (length == 0) {
            folded += static_cast<char32_t>(0x110000 + static_cast<unsigned char>(name[i]));
            ++i;
        } else {
            folded += FoldedLetter(c);
            i += length;
        }
    }
    return folded;
}

namespace
{

// The bits of a POLYLINE's group 70 that make it no 2-D polyline: a 3-D
// polyline (8), a polygon mesh (16), a polyface mesh (64).
constexpr int kNot2dPolyline = 8 | 16 | 64;
// The bit of a VERTEX's group 70 that makes it a spline's frame control
// point, which the drawn line does not pass through.
constexpr int kFrameControlPoint = 16;

// The polyline being read, with what can still make it unusable.
struct OpenPolyline {
    DxfPolyline Polyline;
    int StartLine = 0;
    bool Mirrored = false;
    bool HasBad = false;
    DxfProblem Bad;
    // An old-style POLYLINE: its vertices are the VERTEX entities that
    // follow it up to SEQEND.
    bool Old = false;
    int Flags = 0; // its group 70
    bool InVertex = false;
    DxfVertex Vertex; // the VERTEX being read
    int VertexFlags = 0;
};

class Reader
{
  public:
    // utf8: the text is UTF-8 whatever its $ACADVER (it began with a
    // byte-order mark).
    Reader(std::string_view text, bool utf8) : m_pairs(text), m_bom(utf8), m_utf8(utf8) {}

    DxfReadResult Run()
    {
        DxfReadResult result;
        for (;;) {
            const PairReader::Step step = m_pairs.Next();
            if (step == PairReader::Step::BadCode) {
                // Quoted only when it is text: the line of a binary file is not.
                std::string line;
                return ReadableText(m_pairs.BadCode(), line)
                           ? Refuse(DxfFault::NotDxf, m_pairs.CodeLine(), std::move(line))
                           : Refuse(DxfFault::NotText, m_pairs.CodeLine(), {});
            }
            if (step == PairReader::Step::Truncated)
                return Refuse(DxfFault::Truncated, m_pairs.ValueLine(), {});
            if (step == PairReader::Step::End) {
                // A file that stops inside a section has lost its end; one
                // that closed its last section and only lacks "EOF" has not.
                if (!m_section.empty() || m_open)
                    return Refuse(DxfFault::Truncated, m_pairs.ValueLine(), {});
                break;
            }
            if (m_pairs.Code() == 0 && m_pairs.Value() == "EOF") {
                if (m_open)
                    Finish();
                break;
            }
            Take();
        }
        // A polyline on a layer the table lacks still gets its layer listed.
        for (const DxfPolyline &p : m_drawing.Polylines)
            AddLayer(p.Layer);
        m_drawing.LayerNames = std::move(m_layers);
        if (m_drawing.Polylines.empty()) {
            result.Fatal.Fault =
                m_drawing.Polyline3dCount > 0 ? DxfFault::Only3dPolylines : DxfFault::NoPolyline;
            result.Drawing = std::move(m_drawing);
            return result;
        }
        result.Ok = true;
        result.Drawing = std::move(m_drawing);
        return result;
    }

  private:
    static DxfReadResult Refuse(DxfFault fault, int line, std::string item)
    {
        DxfReadResult r;
        r.Fatal = {fault, line, std::move(item)};
        return r;
    }

    std::string Text(std::string_view bytes) const
    {
        return m_utf8 ? std::string(bytes) : model::Cp1252ToUtf8(bytes);
    }

    // Bytes that are no group code, as a person reads them: UTF-8 when they
    // are well formed (any text file), else in the file's code page; false
    // when that is no text either.
    bool ReadableText(std::string_view bytes, std::string &text) const
    {
        text = IsPrintableText(bytes) ? std::string(bytes) : Text(bytes);
        return IsPrintableText(text);
    }

    // A layer met first by this name, whatever the case of its letters.
    void AddLayer(const std::string &name)
    {
        if (m_layerKeys.insert(FoldedLayerName(name)).second)
            m_layers.push_back(name);
    }

    void Take()
    {
        const int code = m_pairs.Code();
        const std::string_view value = m_pairs.Value();
        if (code == 0) {
            if (m_open && TakeOldPolylineEntity(value))
                return;
            if (m_open)
                Finish();
            m_inLayerRecord = false;
            if (value == "SECTION") {
                m_expectSectionName = true;
            } else if (value == "ENDSEC") {
                m_section.clear();
                m_table.clear();
            } else if (m_section == "TABLES") {
                if (value == "TABLE")
                    m_expectTableName = true;
                else if (value == "ENDTAB")
                    m_table.clear();
                else if (value == "LAYER" && m_table == "LAYER")
                    m_inLayerRecord = m_layerNamePending = true;
            } else if (m_section == "ENTITIES") {
                if (value == "LWPOLYLINE" || value == "POLYLINE") {
                    m_open = true;
                    m_current = OpenPolyline{};
                    m_current.Old = value == "POLYLINE";
                    m_current.StartLine = m_pairs.ValueLine();
                    m_current.Polyline.Line = m_current.StartLine;
                }
            }
            return;
        }
        if (code == 2 && m_expectSectionName) {
            m_section = std::string(Trimmed(value));
            m_expectSectionName = false;
        } else if (code == 2 && m_expectTableName) {
            m_table = std::string(Trimmed(value));
            m_expectTableName = false;
        } else if (code == 2 && m_inLayerRecord && m_layerNamePending) {
            AddLayer(Text(Trimmed(value)));
            m_layerNamePending = false;
        } else if (m_section == "HEADER") {
            if (code == 9)
                m_headerVariable = std::string(Trimmed(value));
            else if (code == 1 && m_headerVariable == "$ACADVER")
                m_utf8 = m_bom || Trimmed(value) >= "AC1021";
            else if (code == 70 && m_headerVariable == "$INSUNITS")
                TakeUnits(value);
        } else if (m_open) {
            TakePolylineGroup(code, value);
        }
    }

    void TakeUnits(std::string_view value)
    {
        double code = 0;
        if (ParseNumber(value, code) && std::fabs(code) < 65536)
            m_drawing.Units = static_cast<int>(code);
    }

    // An entity met while an old-style POLYLINE is open: a VERTEX starts
    // its next vertex, SEQEND ends it (true: the entity is taken). Any
    // other entity ends it too, as a drawing without SEQEND means.
    bool TakeOldPolylineEntity(std::string_view value)
    {
        if (!m_current.Old)
            return false;
        if (value == "VERTEX") {
            EndVertex();
            m_current.InVertex = true;
            m_current.Vertex = {};
            m_current.VertexFlags = 0;
            return true;
        }
        if (value == "SEQEND") {
            Finish();
            return true;
        }
        return false;
    }

    void EndVertex()
    {
        if (!m_current.InVertex)
            return;
        m_current.InVertex = false;
        if ((m_current.VertexFlags & kFrameControlPoint) == 0)
            m_current.Polyline.Vertices.push_back(m_current.Vertex);
    }

    static int Flags(std::string_view value)
    {
        double number = 0;
        return ParseNumber(value, number) && std::fabs(number) < 65536 ? static_cast<int>(number)
                                                                       : 0;
    }

    // A group of an LWPOLYLINE, which holds its vertices as repeated 10/20
    // groups, or of an old-style POLYLINE and its VERTEX entities. The
    // POLYLINE's own 10/20 groups are a dummy point (its elevation), no
    // vertex.
    void TakePolylineGroup(int code, std::string_view value)
    {
        DxfPolyline &p = m_current.Polyline;
        const bool vertexGroup = !m_current.Old || m_current.InVertex;
        if (m_current.InVertex && code == 70) {
            m_current.VertexFlags = Flags(value);
            return;
        }
        if (m_current.InVertex && code != 10 && code != 20)
            return;
        if (code == 8) {
            p.Layer = Text(Trimmed(value));
            return;
        }
        if (code == 70) {
            m_current.Flags = Flags(value);
            return;
        }
        if (!((vertexGroup && (code == 10 || code == 20)) || code == 230))
            return;
        double number = 0;
        if (!ParseNumber(value, number)) {
            if (!m_current.HasBad) {
                m_current.HasBad = true;
                m_current.Bad = {DxfFault::BadNumber, m_pairs.ValueLine(), Text(value)};
            }
            return;
        }
        if (code == 230)
            m_current.Mirrored = number < 0;
        else if (m_current.InVertex)
            (code == 10 ? m_current.Vertex.X : m_current.Vertex.Y) = number;
        else if (code == 10)
            p.Vertices.push_back({number, 0.0});
        else if (!p.Vertices.empty())
            p.Vertices.back().Y = number;
    }

    void Finish()
    {
        EndVertex();
        m_open = false;
        DxfPolyline &p = m_current.Polyline;
        if (m_current.Old && (m_current.Flags & kNot2dPolyline) != 0) {
            ++m_drawing.Polyline3dCount;
            return;
        }
        if (m_current.HasBad) {
            m_drawing.Skipped.push_back(m_current.Bad);
            return;
        }
        if (p.Vertices.size() < 2) {
            m_drawing.Skipped.push_back({DxfFault::TooFewVertices, m_current.StartLine, p.Layer});
            return;
        }
        if (p.Vertices.size() > static_cast<std::size_t>(MaxDxfVertices)) {
            m_drawing.Skipped.push_back({DxfFault::TooManyVertices, m_current.StartLine, p.Layer,
                                         static_cast<double>(p.Vertices.size()),
                                         static_cast<double>(MaxDxfVertices)});
            return;
        }
        if (m_drawing.Polylines.size() >= kMaxPolylines) {
            if (!m_tooMany) {
                m_drawing.Skipped.push_back({DxfFault::TooManyPolylines, m_current.StartLine, {}});
                m_tooMany = true;
            }
            return;
        }
        if (m_current.Mirrored)
            for (DxfVertex &v : p.Vertices)
                v.X = v.X == 0 ? 0.0f : -v.X;
        p.VertexCount = static_cast<std::int16_t>(p.Vertices.size());
        m_drawing.Polylines.push_back(std::move(p));
    }

    PairReader m_pairs;
    DxfDrawing m_drawing;
    std::vector<std::string> m_layers;
    std::set<std::u32string> m_layerKeys;
    std::string m_section, m_table, m_headerVariable;
    bool m_expectSectionName = false, m_expectTableName = false;
    bool m_inLayerRecord = false, m_layerNamePending = false;
    bool m_bom = false, m_utf8 = false, m_open = false, m_tooMany = false;
    OpenPolyline m_current;
};

} // namespace

DxfReadResult ReadDxfText(std::string_view bytes)
{
    // Some programs begin a UTF-8 file with a byte-order mark.
    const bool bom = bytes.substr(0, kUtf8Bom.size()) == kUtf8Bom;
    if (bom)
        bytes.remove_prefix(kUtf8Bom.size());
    if (bytes.substr(0, kBinarySentinel.size()) == kBinarySentinel) {
        DxfReadResult r;
        r.Fatal.Fault = DxfFault::Binary;
        return r;
    }
    return Reader(bytes, bom).Run();
}

DxfReadResult ReadDxfFile(const std::string &path)
{
    std::string bytes;
    const model::FileRead read = model::ReadRegularFile(path, bytes, MaxDxfFileSize);
    if (read.Status == model::FileReadStatus::TooLarge) {
        DxfReadResult r;
        std::error_code error;
        const std::uintmax_t size = std::filesystem::file_size(path, error);
        r.Fatal = {DxfFault::TooLarge, 0, path,
                   static_cast<double>(error ? MaxDxfFileSize + 1 : size),
                   static_cast<double>(MaxDxfFileSize)};
        return r;
    }
    if (read.Status == model::FileReadStatus::NotAFile) {
        DxfReadResult r;
        r.Fatal = {DxfFault::NotAFile, 0, path, static_cast<double>(read.Kind)};
        return r;
    }
    if (read.Status != model::FileReadStatus::Read) {
        DxfReadResult r;
        r.Fatal = {DxfFault::CannotOpen, 0, path, static_cast<double>(read.Error)};
        return r;
    }
    return ReadDxfText(bytes);
}

namespace
{

std::string Number(double value)
{
    char text[32];
    std::snprintf(text, sizeof text, "%g", value);
    return text;
}

// A count as a whole number, however large ("2000000 vertices", never
// "2e+06").
std::string Count(double value)
{
    return std::to_string(static_cast<long long>(value));
}

// The line that counts the 3-D polylines and meshes passed over.
std::string Polylines3dText(int count, bool en)
{
    const std::string n = std::to_string(count);
    if (count == 1)
        return en ? "1 polyline of the drawing is a 3-D polyline or a mesh, which is not read: "
                    "walls and openings must be drawn as 2-D polylines."
                  : "1 polilinea del disegno è una polilinea 3D o una mesh, che non viene letta: "
                    "pareti ed aperture devono essere disegnate come polilinee 2D.";
    return en ? n + " polylines of the drawing are 3-D polylines or meshes, which are not read: "
                    "walls and openings must be drawn as 2-D polylines."
              : n + " polilinee del disegno sono polilinee 3D o mesh, che non vengono lette: "
                    "pareti ed aperture devono essere disegnate come polilinee 2D.";
}

} // namespace

std::string QuotedDrawingText(std::string_view text)
{
    constexpr std::size_t kLongest = 80;
    std::string out;
    std::size_t characters = 0;
    for (std::size_t i = 0; i < text.size();) {
        if (++characters > kLongest) {
            out += "...";
            break;
        }
        char32_t c = 0;
        const std::size_t length = model::DecodeUtf8(text, i, c);
        if (length == 0 || !IsPrintable(c)) {
            out += '?';
            i += length == 0 ? 1 : length;
        } else {
            out += text.substr(i, length);
            i += length;
        }
    }
    return out;
}

std::string DxfProblemText(const DxfProblem &problem, const std::string &language)
{
    const bool en = language == "ENG";
    DxfProblem p = problem;
    p.Item = QuotedDrawingText(p.Item);
    const std::string line = std::to_string(p.Line);
    switch (p.Fault) {
    case DxfFault::CannotOpen:
        // The path whole, and the system's reason in the user's words.
        return (en ? "The file " + problem.Item + " cannot be read: "
                   : "Impossibile leggere il file " + problem.Item + ": ") +
               texts::SystemErrorText(static_cast<int>(p.Value), language) + ".";
    case DxfFault::NotAFile:
        // The path whole, not cut as a text of the drawing is.
        return model::NotAFileText(problem.Item, static_cast<model::PathKind>(p.Value), language) +
               ".";
    case DxfFault::TooLarge: {
        const std::string size = model::FileSizeText(static_cast<std::uintmax_t>(p.Value));
        const std::string most = model::FileSizeText(static_cast<std::uintmax_t>(p.Limit));
        return en ? "The file is " + size + ", larger than a DXF drawing can be (" + most +
                        "): it was not read."
                  : "Il file è di " + size +
                        ", più grande di quanto possa essere un disegno DXF (" + most +
                        "): non è stato letto.";
    }
    case DxfFault::Binary:
        return en ? "The file is a binary DXF: save the drawing as a text (ASCII) DXF."
                  : "Il file è un DXF binario: salvare il disegno come DXF di testo (ASCII).";
    case DxfFault::NotDxf:
        return (en ? "Not a DXF file: line " + line + " holds \"" + p.Item +
                         "\" where a group code stands."
                   : "Il file non è un DXF: la riga " + line + " contiene \"" + p.Item +
                         "\" al posto di un codice di gruppo.");
    case DxfFault::NotText:
        return (en ? "Not a DXF file: line " + line + " is not text where a group code stands."
                   : "Il file non è un DXF: la riga " + line +
                         " non è testo, al posto di un codice di gruppo.");
    case DxfFault::Truncated:
        return en ? "The file ends at line " + line +
                        " inside a section or an entity: the "
                        "drawing is incomplete."
                  : "Il file termina alla riga " + line +
                        " all'interno di una sezione o di un'entità: il disegno è incompleto.";
    case DxfFault::NoPolyline:
        return en ? "The drawing holds no polyline (LWPOLYLINE or POLYLINE): walls and openings "
                    "must be drawn as polylines."
                  : "Il disegno non contiene polilinee (LWPOLYLINE o POLYLINE): pareti ed "
                    "aperture devono essere disegnate come polilinee.";
    case DxfFault::Only3dPolylines:
        return en ? "The drawing holds only 3-D polylines or meshes, which are not read: walls "
                    "and openings must be drawn as 2-D polylines."
                  : "Il disegno contiene solo polilinee 3D o mesh, che non vengono lette: pareti "
                    "ed aperture devono essere disegnate come polilinee 2D.";
    case DxfFault::TooFewVertices:
        return en ? "line " + line + ": polyline on layer \"" + p.Item +
                        "\" with fewer than two vertices, skipped"
                  : "riga " + line + ": polilinea sul layer \"" + p.Item +
                        "\" con meno di due vertici, ignorata";
    case DxfFault::BadNumber:
        return en ? "line " + line + ": \"" + p.Item +
                        "\" where a coordinate stands, polyline skipped"
                  : "riga " + line + ": \"" + p.Item +
                        "\" al posto di una coordinata, polilinea ignorata";
    case DxfFault::TooManyPolylines:
        return en ? "line " + line + ": too many polylines, the rest skipped"
                  : "riga " + line + ": troppe polilinee, le restanti ignorate";
    case DxfFault::TooManyVertices:
        return en ? "line " + line + ": polyline on layer \"" + p.Item + "\" with " +
                        Count(p.Value) + " vertices, more than " + Count(p.Limit) + ", skipped"
                  : "riga " + line + ": polilinea sul layer \"" + p.Item + "\" con " +
                        Count(p.Value) + " vertici, più di " + Count(p.Limit) + ", ignorata";
    case DxfFault::XTooFar:
    case DxfFault::YTooFar:
    case DxfFault::XOutOfRange:
    case DxfFault::YOutOfRange: {
        const std::string axis =
            p.Fault == DxfFault::XTooFar || p.Fault == DxfFault::XOutOfRange ? "X" : "Y";
        const bool fromWalls = p.Fault == DxfFault::XOutOfRange || p.Fault == DxfFault::YOutOfRange;
        const std::string range = "-" + Number(p.Limit) + " .. " + Number(p.Limit) + " m";
        return en ? "line " + line + ": polyline on layer \"" + p.Item + "\" with " + axis + " = " +
                        Number(p.Value) + " m" +
                        (fromWalls ? " from the lowest corner of the walls" : "") + ", outside " +
                        range + ", skipped"
                  : "riga " + line + ": polilinea sul layer \"" + p.Item + "\" con " + axis +
                        " = " + Number(p.Value) + " m" +
                        (fromWalls ? " dallo spigolo più basso delle pareti" : "") + ", fuori da " +
                        range + ", ignorata";
    }
    case DxfFault::TooWide:
    case DxfFault::TooHigh: {
        const bool wide = p.Fault == DxfFault::TooWide;
        return en ? "line " + line + ": polyline on layer \"" + p.Item + "\" " + Number(p.Value) +
                        " m " + (wide ? "wide" : "high") + ", more than " + Number(p.Limit) +
                        " m, skipped"
                  : "riga " + line + ": polilinea sul layer \"" + p.Item + "\" " +
                        (wide ? "larga " : "alta ") + Number(p.Value) + " m, più di " +
                        Number(p.Limit) + " m, ignorata";
    }
    }
    return {};
}

std::string DxfReadMessage(const DxfReadResult &result, const std::string &language)
{
    const bool en = language == "ENG";
    const DxfDrawing &d = result.Drawing;
    const bool noneLeft =
        !result.Ok && result.Fatal.Fault == DxfFault::NoPolyline && !d.Skipped.empty();
    if (!result.Ok && !noneLeft)
        return DxfProblemText(result.Fatal, language);
    std::string text;
    if (!d.Skipped.empty())
        text = SkippedPolylinesText(
            noneLeft ? (en ? "No polyline of the drawing can be read:"
                           : "Nessuna polilinea del disegno può essere letta:")
                     : (en ? "Some polylines of the drawing were not read:"
                           : "Alcune polilinee del disegno non sono state lette:"),
            d.Skipped, language);
    // Said whenever there are any: beside 2-D ones they are passed over, and
    // a wall drawn as one would be missing without a word.
    if (d.Polyline3dCount > 0)
        text += (text.empty() ? "" : "\n\n") + Polylines3dText(d.Polyline3dCount, en);
    return text;
}

std::string SkippedPolylinesText(std::string heading, const std::vector<DxfProblem> &skipped,
                                 const std::string &language)
{
    // A long list is cut: the first lines say what is wrong.
    const std::size_t shown = std::min<std::size_t>(skipped.size(), 10);
    for (std::size_t k = 0; k < shown; ++k)
        heading += "\n" + DxfProblemText(skipped[k], language);
    if (skipped.size() > shown)
        heading += "\n...";
    return heading;
}

namespace
{

// A coordinate less the origin, taken in 64 bits, as the model's 32-bit
// value rounded to three decimals.
float FromOrigin(double drawn, double origin)
{
    const float value = model::ParseDot(model::FormatDot(drawn - origin, "0.000"));
    return value == 0 ? 0.0f : value; // never -0
}

} // namespace

void CalcPolylineExtents(std::vector<DxfPolyline> &polylines, const DxfVertex &origin)
{
    for (DxfPolyline &p : polylines) {
        if (p.Vertices.empty()) {
            p.MinX = p.MinY = p.SizeX = p.SizeY = 0;
            continue;
        }
        float lowX = FromOrigin(p.Vertices[0].X, origin.X), highX = lowX;
        float lowY = FromOrigin(p.Vertices[0].Y, origin.Y), highY = lowY;
        for (const DxfVertex &v : p.Vertices) {
            const float x = FromOrigin(v.X, origin.X);
            const float y = FromOrigin(v.Y, origin.Y);
            lowX = std::min(lowX, x);
            highX = std::max(highX, x);
            lowY = std::min(lowY, y);
            highY = std::max(highY, y);
        }
        p.MinX = lowX;
        p.MinY = lowY;
        p.SizeX = highX - lowX;
        p.SizeY = highY - lowY;
    }
    std::stable_sort(polylines.begin(), polylines.end(),
                     [](const DxfPolyline &a, const DxfPolyline &b) { return a.MinY < b.MinY; });
}

} // namespace dxf
