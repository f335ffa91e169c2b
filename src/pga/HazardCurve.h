#pragma once
// The site hazard curve (return period against ag) and the normalised
// elastic spectrum SpectrumAt used by the PGA searches and the floor spectrum.

namespace pga
{

// S, F0: soil factor and amplification; TB, TC, TD, TE, TF: corner periods
// [s]; T: period [s]. Returns Se(T)/ag:
//   T < 0           0
//   0 <= T < TB     S F0 (T/TB + (1 - T/TB)/F0)   (S at T = 0)
//   TB <= T < TC    S F0
//   TC <= T < TD    S F0 TC / T
//   TD <= T <= TE   S F0 TC TD / T^2
//   T > TE          0.025 S TC TD  (a displacement-branch constant, not
//                   converted to an acceleration)
// A zero denominator (F0 = 0 below TB, T = 0 on the TC or TD branch) has no
// defined value: the result is then a quiet NaN, which callers test with
// std::isfinite.
float SpectrumAt(float S, float F0, float TB, float TC, float TD, float TE, float TF, float T);

} // namespace pga
