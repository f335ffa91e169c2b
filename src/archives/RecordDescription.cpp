/*
 * Turns one archive record into a list of formatted text runs. Each Describe function fills a
 * local Text builder from top to bottom, so the order of its calls is the order of the printed
 * text, and hands the list over at the end. Wording that follows the language is looked up by
 * position through Entry. PlainText joins such a list back into one string. The records are only
 * read.
 */
#include "archives/RecordDescription.h"

#include "model/ArchiveRecords.h"
#include "model/Format.h"

namespace archives
{

namespace
{

// Appends runs; a piece without a format of its own continues the last one.
class Text
{
  public:
    Text &Run(const std::string &text, int size, bool bold = false)
    {
        m_runs.push_back({text, size, bold});
        return *this;
    }
    Text &Add(const std::string &text)
    {
        // back() on an empty list would be undefined, so text added before the first Run gets a
        // default run: size 16, not bold.
        if (m_runs.empty())
            m_runs.push_back({});
        m_runs.back().Text += text;
        return *this;
    }
    Text &Value(float v) { return Add(model::FormatDot3(v)); }
    // A Greek letter at one size, the text after it at another (the Symbol
    // font runs of the report).
    Text &Greek(const char *letter, int size, int after)
    {
        // The second, empty run only sets the size for the text added next. When another Run
        // follows at once, as in Greek("τ", 22, 20).Run("o", 14), it stays empty and adds nothing
        // to the joined text.
        Run(letter, size);
        return Run("", after);
    }
    // Moves the list out of the builder, so this has to be the last call on it.
    std::vector<DescriptionRun> Runs() { return std::move(m_runs); }

  private:
    std::vector<DescriptionRun> m_runs;
};

// An index outside the table gives an empty text instead of a failure, so a record with an
// unexpected kind or category is still described. The test for a negative index comes before the
// cast, which would turn -1 into a huge position.
const std::string &Entry(const std::vector<std::string> &record, int index)
{
    // Static because a reference to it is returned; a local string would be gone by then.
    static const std::string none;
    return index >= 0 && static_cast<std::size_t>(index) < record.size()
               ? record[static_cast<std::size_t>(index)]
               : none;
}

} // namespace

std::vector<DescriptionRun> DescribeMasonry(const model::MasonryMaterial &m,
                                            const texts::UiTexts &t, const std::string &codeEdition)
{
    const float meanF = (m.FMin + m.FMax) / 2;
    const float meanTau = (m.Tau0Min + m.Tau0Max) / 2;
    // Level 0 takes the minimum strengths, the other levels the mean. With FMin 2400 and FMax 4000
    // the text gives 2400.000 at level 0 and 3200.000 at level 1 or 2.
    const bool lc1 = m.KnowledgeLevel == 0;
    const bool ntc08 = codeEdition == "NTC08", ntc18 = codeEdition == "NTC18";
    Text x;
    x.Run("Stringa Identificativa: ", 16).Add(m.Name + "\n");
    x.Run("Proprietà meccaniche:\n", 16, true);
    x.Run("fm - resistenza compressione: min =", 16)
        .Value(m.FMin)
        .Add(",  max =")
        .Value(m.FMax)
        .Add("  kN/mq\n");
    x.Greek("τ", 22, 20).Run("o", 14).Run(" - resistenza a taglio: min =", 16).Value(m.Tau0Min);
    x.Add(",  max =").Value(m.Tau0Max).Add("  kN/mq\n");
    x.Add("E - modulo elastico: min =")
        .Value(m.EMin)
        .Add(",  max =")
        .Value(m.EMax)
        .Add("  kN/mq\n");
    x.Add("G - modulo el. tangenziale: min =")
        .Value(m.GMin)
        .Add(",  max =")
        .Value(m.GMax)
        .Add("  kN/mq\n\n");
    // The line end goes into a run of its own that is not bold; otherwise the text added next
    // would continue the bold heading.
    x.Run("Valori caratteristici:", 16, true).Run("\n", 16);

    static const char *levels[] = {"LC1 (Limitata) ", "LC2 (Adeguata) ", "LC3 (Accurata) "};
    // Keeps the index inside the three level names; a level outside 0..2 is shown with the first.
    const int level = m.KnowledgeLevel >= 0 && m.KnowledgeLevel <= 2 ? m.KnowledgeLevel : 0;
    x.Add(std::string("Livello di conoscenza ") + levels[level]);
    if (ntc08 || ntc18) {
        x.Add(ntc08 ? ", dalla Tab. C8A.2.1 Circ.n.617/2009, si utilizzano i valori medi per i "
                      "moduli elastici e  "
                    : ", dalla Tab. C8A.5.I Circ.n.7/2019, si utilizzano i valori medi per i "
                      "moduli elastici e  ");
        x.Add(std::string(lc1 ? "il minimo" : "la media") +
              " dei valori per la resistenza inseriti.\n");
    }
    x.Add("\n");
    x.Add("fm - resistenza compressione = ").Value(lc1 ? m.FMin : meanF).Add(" kN/mq\n");
    x.Greek("τ", 22, 20).Run("o", 14).Run(" - resistenza a taglio = ", 16);
    x.Value(lc1 ? m.Tau0Min : meanTau).Add(" kN/mq\n");
    // The moduli are means at every knowledge level; only the strengths depend on it.
    x.Add("E - modulo elastico = ").Value((m.EMin + m.EMax) / 2).Add(" kN/mq\n");
    x.Add("G - modulo el. tangenziale = ").Value((m.GMin + m.GMax) / 2).Add(" kN/mq\n\n");

    if (ntc08 || ntc18) {
        x.Run(ntc08 ? "Fattori correttivi (Tab. C8A.2.2 circ. 617/2009):"
                    : "Fattori correttivi (Tab. C8A.5.II circ. 7/2019):",
              16, true)
            .Run("\n", 16);
    }
    // Stays false when no option is set and also under an edition other than the two, where the
    // loop does not run. Both cases print the fallback text, entry 8.
    bool any = false;
    if (ntc08 || ntc18) {
        for (int k = 0; k < 7; ++k) {
            if (m.Improvements[static_cast<std::size_t>(k)] == 0)
                continue;
            any = true;
            // Option k has its wording at entry k + 1 of the edition's table, so the seven options
            // use entries 1 to 7.
            x.Add("- " + Entry(ntc08 ? t.MasonryFieldTexts : t.CorrectionFactorTexts, k + 1) +
                  "\n");
        }
    }
    if (!any)
        x.Add(Entry(t.MasonryFieldTexts, 8) + "\n");
    x.Add("\n");
    x.Run("Valori di progetto:", 16, true).Run("\n", 16);
    x.Add("(FC = ").Value(m.ConfidenceFactor).Add(", ");
    x.Greek("γ", 22, 20).Run("m2 = ", 16).Value(m.GammaM).Add(") \n");
    return x.Runs();
}

std::vector<DescriptionRun> DescribeTieType(const model::TieType &tie, const texts::UiTexts &t)
{
    Text x;
    x.Run("Descrizione Tirante e Capochiave:\n", 18, true);
    x.Run("Stringa Identificativa: ", 18).Add(tie.Name + "\n");
    // The names of the tie kinds start at entry 20, so kind 1 reads entry 21. The lines added
    // below continue this run at size 18.
    x.Run("Tipologia: ", 18).Add(Entry(t.ArchiveFieldTexts, 20 + tie.TieKind) + "\n");
    x.Add("Diametro del Tirante Ø ").Value(tie.Diameter).Add(" mm\n");
    x.Add("Capochiave di dimensioni: \n");
    // A plate height of 0 or less is a circular plate, as in the grid and
    // the tie checks.
    if (tie.PlateHeight > 0)
        x.Add("Capochiave di dimensioni: B x H =")
            .Value(tie.PlateBase)
            .Add(" x ")
            .Value(tie.PlateBase);
    else
        x.Add("Capochiave di Diametro: D =").Value(tie.PlateBase);
    x.Add(" [mm] \n");
    x.Add("Spessore della piastra = ").Value(tie.PlateThickness).Add(" [mm]\n");
    x.Add("Caratteristiche Meccaniche: E = ").Value(tie.SteelModulus).Add(" kN/mq,  fyd= ");
    x.Value(tie.SteelStrength).Add(" kN/mq\n");
    return x.Runs();
}

std::vector<DescriptionRun> DescribeSlab(const model::SlabType &s, const texts::UiTexts &t)
{
    Text x;
    x.Run("Descrizione solaio:\n", 18, true);
    x.Run("Stringa Identificativa: ", 18).Add(s.Name + "\n");
    x.Run("Categoria: ", 18).Add(Entry(t.LoadCategoryTexts, s.UseCategory) + "\n");
    x.Add("Carichi permanenti Strutturale G1k = ").Value(s.G1k).Add(" kN/mq\n");
    x.Add("Carichi permanenti Non Strutturale G2k = ").Value(s.G2k).Add(" kN/mq\n");
    x.Add("Carichi variabili Qk = ").Value(s.Qk).Add(" kN/mq\n");
    // Greek leaves an open run of size 18, which takes the " 2 = ", the value and the line end.
    x.Add("Coef. ").Greek("ψ", 20, 18).Add(" 2 = ").Value(s.Psi2).Add("\n");
    return x.Runs();
}

std::vector<DescriptionRun> DescribeOpening(const model::OpeningType &o, const texts::UiTexts &t)
{
    Text x;
    x.Run("Descrizione apertura:\n", 18, true);
    x.Run("Stringa Identificativa: ", 18).Add(o.Name + "\n");
    x.Run("Tipologia: ", 18)
        .Add(model::OpeningKindText(o.Kind, Entry(t.ArchiveMenuTexts, 5),
                                    Entry(t.ArchiveMenuTexts, 6)) +
             "\n");
    x.Add("Larghezza = ").Value(o.Width).Add(" m\n");
    x.Add("Altezza = ").Value(o.Height).Add(" m\n");
    // The same field is printed under either label; only the wording depends on the kind.
    x.Add(o.Kind != 0 ? "Altezza soglia = " : "Altezza Inferiore = ")
        .Value(o.SillHeight)
        .Add(" m\n");
    return x.Runs();
}

// Joins without separators, as the line ends are already part of the run texts.
std::string PlainText(const std::vector<DescriptionRun> &runs)
{
    std::string text;
    for (const DescriptionRun &r : runs)
        text += r.Text;
    return text;
}

} // namespace archives
