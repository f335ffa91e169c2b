// The description of archive records: the values with three decimals, the
// texts chosen by the record's values, and the record left as it was.

#include "archives/RecordDescription.h"
#include "model/ArchiveRecords.h"

#include <gtest/gtest.h>

namespace
{

using archives::PlainText;

// This edition goes to the text loader alone; DescribeMasonry takes its own, so the LC2 test
// describes NTC08 with texts loaded for NTC18.
texts::UiTexts Texts(const char *language, const char *edition = "NTC18")
{
    texts::UiTexts t;
    texts::LoadUiTexts(t, language, edition);
    return t;
}

// The match is exact, spaces and line ends included, so a part ending in \n also proves that
// nothing more follows on that line.
bool Has(const std::string &text, const std::string &part)
{
    return text.find(part) != std::string::npos;
}

TEST(RecordDescription, DefaultMasonryUnderEachEdition)
{
    // The default strength runs from 0 to 10 and LC1 takes the minimum, hence fm = 0.000 beside
    // the sentence that states this rule.
    const model::MasonryMaterial m = model::DefaultMasonry();
    const std::string ntc18 = PlainText(archives::DescribeMasonry(m, Texts("ITA"), "NTC18"));
    for (const char *part :
         {"Stringa Identificativa: Materiale Generico\n",
          "fm - resistenza compressione: min =0.000,  max =10.000  kN/mq\n",
          "Livello di conoscenza LC1 (Limitata) , dalla Tab. C8A.5.I Circ.n.7/2019",
          "il minimo dei valori per la resistenza inseriti.\n",
          "fm - resistenza compressione = 0.000 kN/mq\n", "E - modulo elastico = 5.000 kN/mq\n",
          "Fattori correttivi (Tab. C8A.5.II circ. 7/2019):\nNessuno\n",
          "(FC = 1.350, γm2 = 2.000) \n"})
        EXPECT_TRUE(Has(ntc18, part)) << part << "\nin\n" << ntc18;

    // Under EC8 the correction heading goes and the LC1 line ends without a table reference. The
    // labels checked stay Italian with the English texts, while Nessuno becomes Nobody.
    const std::string ec8 = PlainText(archives::DescribeMasonry(m, Texts("ENG", "EC8"), "EC8"));
    EXPECT_FALSE(Has(ec8, "Fattori correttivi"));
    EXPECT_TRUE(Has(ec8, "Livello di conoscenza LC1 (Limitata) \n"));
    EXPECT_TRUE(Has(ec8, "\nNobody\n"));
}

TEST(RecordDescription, MeansAtLc2AndTheOptionsTicked)
{
    model::MasonryMaterial m = model::DefaultMasonry();
    // Index 1 is LC2, where the mean replaces the minimum: (1000 + 2000) / 2 = 1500. Flags 0 and 4
    // give two adjacent option lines, in flag order.
    m.KnowledgeLevel = 1;
    m.FMin = 1000;
    m.FMax = 2000;
    m.Improvements = {1, 0, 0, 0, 1, 0, 0};
    const model::MasonryMaterial before = m;
    const std::string text = PlainText(archives::DescribeMasonry(m, Texts("ENG"), "NTC08"));
    EXPECT_TRUE(Has(text, "fm - resistenza compressione = 1500.000 kN/mq\n")) << text;
    EXPECT_TRUE(Has(text, "la media dei valori")) << text;
    EXPECT_TRUE(Has(text, "- Good Malta\n- Poor or Wide Core\n")) << text;
    EXPECT_FLOAT_EQ(m.FMean, before.FMean); // the record is only read
}

TEST(RecordDescription, TieOpeningAndSlabTexts)
{
    model::TieType tie = model::DefaultTieType();
    // A height of -1 marks a round plate, with PlateBase as its diameter; the positive height set
    // further down switches the text to B x H.
    tie.PlateHeight = -1;
    tie.PlateBase = 150;
    tie.TieKind = 2;
    std::string text = PlainText(archives::DescribeTieType(tie, Texts("ITA")));
    EXPECT_TRUE(Has(text, "Capochiave di Diametro: D =150.000 [mm] \n")) << text;
    EXPECT_TRUE(Has(text, "Tipologia: Nuovo da Progettare\n")) << text;
    tie.PlateHeight = 150;
    text = PlainText(archives::DescribeTieType(tie, Texts("ENG")));
    EXPECT_TRUE(Has(text, "B x H =150.000 x 150.000 [mm]")) << text;
    EXPECT_TRUE(Has(text, "Tipologia: New to Design\n")) << text;

    model::OpeningType o = model::DefaultOpeningType();
    o.Width = 1.23456f;
    o.Kind = 1;
    text = PlainText(archives::DescribeOpening(o, Texts("ENG")));
    EXPECT_TRUE(Has(text, "Tipologia: Door\n")) << text;
    EXPECT_TRUE(Has(text, "Larghezza = 1.235 m\n")) << text;
    EXPECT_TRUE(Has(text, "Altezza soglia = 0.000 m\n")) << text;
    // The kind also changes the label of the sill: Altezza soglia for a door, Altezza Inferiore
    // for a window.
    o.Kind = 0;
    text = PlainText(archives::DescribeOpening(o, Texts("ITA")));
    EXPECT_TRUE(Has(text, "Tipologia: Finestra\nLarghezza")) << text;
    EXPECT_TRUE(Has(text, "Altezza Inferiore = ")) << text;

    model::SlabType s = model::DefaultSlab();
    s.UseCategory = 99; // out of the table: no text, no crash
    text = PlainText(archives::DescribeSlab(s, Texts("ITA")));
    EXPECT_TRUE(Has(text, "Categoria: \n")) << text;
    // The coefficient is still printed for a category without text, so it does not hang on that
    // lookup.
    EXPECT_TRUE(Has(text, "Coef. ψ 2 = 0.100\n")) << text;
}

} // namespace
