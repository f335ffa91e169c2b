/*
 * Fills the current and the older site hazard record from a project file's item sequence,
 * addressing fields by byte offset. The order of the calls is the file format: one read added or
 * dropped shifts the values after it into wrong fields. Small helpers turn lists and ranges of
 * offsets into reads. The older record and the block's categories must both be in place before
 * ConvertLegacySite builds the current record from them.
 */
#include "project/SiteBlockReader.h"

#include "hazard/HazardLibrary.h"
#include "model/TextCodec.h"

namespace project
{

using namespace model;

namespace
{

void Ints(ProjectItemReader &in, hazard::SiteHazardRecord &r,
          std::initializer_list<std::size_t> offs)
{
    for (std::size_t off : offs)
        r.SetInt32(off, in.Int32());
}

// Places count reals at equal steps: first 264 and count 5 fill offsets 264, 272, 280, 288 and
// 296.
void Reals(ProjectItemReader &in, hazard::SiteHazardRecord &r, std::size_t first, std::size_t count,
           std::size_t step = 8)
{
    for (std::size_t k = 0; k < count; ++k)
        r.SetDouble(first + step * k, in.Real64());
}

// Here last is the offset of the final real, not the end of the range: 260 to 292 reads five
// reals, the fifth filling bytes 292 to 299.
template <class R>
void LegacyReals(ProjectItemReader &in, R &r, std::size_t first, std::size_t last)
{
    for (std::size_t off = first; off <= last; off += 8)
        r.SetDouble(off, in.Real64());
}

} // namespace

void ReadSiteBlock(ProjectItemReader &in, hazard::SiteHazardRecord &r, bool fullLayout)
{
    using H = hazard::SiteHazardRecord;
    Ints(in, r, {0, 4, 304, 560, 564, 568, 572, 576, 580, 584});
    Ints(in, r, {308, 312, 316, 320, 324, 328, 332, 336, 340});
    in.RawField(r.Bytes.data() + H::OffSiteName, H::SiteNameWidth);
    Reals(in, r, 264, 5);
    Reals(in, r, 344, 9);
    Reals(in, r, 416, 9);
    Reals(in, r, 488, 9);
    // The file runs through the nine a for each e, while the record keeps the three e of one a
    // together. In group 3000 the second value read goes to 3024 and the tenth to 3008.
    for (std::size_t group : {3000, 3216, 3432})
        for (std::size_t e = 0; e < 3; ++e)
            for (std::size_t a = 0; a < 9; ++a)
                r.SetDouble(group + 24 * a + 8 * e, in.Real64());
    if (fullLayout)
        Reals(in, r, 3648, 16);
    Reals(in, r, H::OffPVR, 4);
    Reals(in, r, H::OffTR, 4);
    // Overwritten by the second reading below, yet it must be read to keep the sequence in step.
    Reals(in, r, H::OffAg, 4);
    Reals(in, r, H::OffF0, 4);
    Reals(in, r, H::OffTcStar, 4);
    Reals(in, r, H::OffAg, 4); // a second time, with 5 decimals: these stand
    Reals(in, r, H::OffTB, 4);
    Reals(in, r, H::OffTC, 4);
    Reals(in, r, H::OffTD, 4);
    Reals(in, r, H::OffS, 4);
    Reals(in, r, 876, 4);
    Ints(in, r, {2964, 2968, 2972});
    Ints(in, r, {2976, 2980});
    Ints(in, r, {2984, 2988});
    r.SetDouble(2992, in.Real64());
    r.SetDouble(2956, in.Real64());
    in.RawField(r.Bytes.data() + H::OffLibraryText, H::LibraryTextWidth);
}

void ReadLegacySiteBlock(ProjectItemReader &in, hazard::LegacySiteRecord &r)
{
    r.SetInt32(0, in.Int32());
    r.SetInt32(300, in.Int32());
    for (std::size_t off = 1124; off <= 1160; off += 4)
        r.SetInt32(off, in.Int32());
    for (std::size_t off = 304; off <= 336; off += 4)
        r.SetInt32(off, in.Int32());
    // The site text is a text item here: its first 256 characters, 0 after.
    const std::string text = Utf8ToCp1252(in.TextItem());
    // All 256 bytes are set, so nothing of an earlier, longer text remains; they end at 259, just
    // before the reals at 260.
    for (std::size_t i = 0; i < 256; ++i)
        r.Bytes[4 + i] = i < text.size() ? static_cast<std::uint8_t>(text[i]) : 0;
    LegacyReals(in, r, 260, 292);
    LegacyReals(in, r, 340, 404);
    LegacyReals(in, r, 412, 476);
    LegacyReals(in, r, 484, 548);
    for (std::size_t e = 0; e < 3; ++e)
        for (std::size_t a = 0; a < 9; ++a)
            r.SetDouble(556 + 24 * a + 8 * e, in.Real64());
    LegacyReals(in, r, 772, 828);
    LegacyReals(in, r, 836, 892);
    LegacyReals(in, r, 900, 924);
    LegacyReals(in, r, 932, 988);
    LegacyReals(in, r, 996, 1052);
    LegacyReals(in, r, 1060, 1116);
    LegacyReals(in, r, 1164, 1236);
}

void ReadSpectralRow(ProjectItemReader &in, seismic::LimitStateParams &row)
{
    row.Ag = in.Real();
    row.F0 = in.Real();
    row.S = in.Real();
    row.TB = in.Real();
    row.TC = in.Real();
    row.TD = in.Real();
}

void ReadRslFit(ProjectItemReader &in, seismic::SeismicState &s)
{
    s.NtcInput.RslActive = in.Int16();
    s.RslSlvFitS = in.Real();
    s.RslSlvFitTB = in.Real();
    s.RslSlvFitTC = in.Real();
    s.RslSldFitS = in.Real();
    s.RslSldFitTB = in.Real();
    s.RslSldFitTC = in.Real();
}

void ConvertLegacySite(seismic::NtcSeismicBlock &block)
{
    // Must come first, as the completion below works on the converted record. Categories count
    // from 1 in the block and from 0 in that call: category 3 goes in as 2.
    hazard::_HazardSite_ConvertOld(block.Hazard, block.Legacy);
    // The older record has no S, TB or TC rows and the converted one gets
    // them only from a recomputation, which this reader never runs on the
    // committed block: derive them from its ag, F0 and Tc* for the block's
    // categories (read before the site block), or every demand ag S is 0.
    (void)hazard::CompleteSpectralRows(block.Hazard, block.SoilCategory - 1,
                                       block.TopoCategory - 1);
}

} // namespace project
