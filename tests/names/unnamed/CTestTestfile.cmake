# Not a build: a list of tests as CTest would read it from a build folder,
# for the check of test names (cmake/CheckTestNames.cmake) to refuse. The
# first three are named as they should be; each of the others breaks the
# rule one way, and unnamed-faults.txt names them.
add_test([=[layers.Source]=] "true")
add_test([=[Sizes/RulerTest.AreaStepAndDivisions/long_low_wall]=] "true")
add_test([=[Rows/PhysicalRange.RefusesWhatTheAnalysisWouldRefuse/Row1085_0]=] "true")
add_test([=[Items/CriteriaCheckTest.AcceptsOrPutsBack/40-byte object <01-0D 00-00 F0-37 3A-49 78-55 00-00>]=] "true")
add_test([=[Cases/ClipStripTest.PiecesCornersAndMovingFlags/across_the_hinge  # GetParam() = 48-byte object <03-08 92-49>]=] "true")
add_test([=[Rows/TypedValue.IsCheckedRoundedAndShown/Row1077_0  # GetParam() = row 1077 typed -1 with .]=] "true")
add_test([=[Editions/LinearDemandsTest.DemandsPerLimitState/3]=] "true")
