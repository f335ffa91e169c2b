# Read by CTest after the lists of discovered tests: the tests that start
# LibreOffice share one lock, so a parallel run never converts with two
# office suites at once on a busy machine. A test that starts LibreOffice
# belongs to one of the suites named below or says "LibreOffice" in its name.
foreach(test IN LISTS veltora_core_tests_TESTS veltora_gui_tests_TESTS)
  if(test MATCHES "^([A-Za-z]+/)?(ReportEndToEnd|DocxEndToEnd|LegacyReportEndToEnd)\\.|LibreOffice")
    set_tests_properties("${test}" PROPERTIES RESOURCE_LOCK libreoffice)
  endif()
endforeach()
