# Run by the lupdate target (cmake -P): collects the sources whose texts the catalogues carry
# and lets lupdate merge their texts into the .ts files.
# Texts that left the code leave the catalogues too (-no-obsolete); no source locations are
# kept, and no translation is guessed from similar texts, so a catalogue changes only when a
# text does and an open message stays empty.
# In: LUPDATE, SOURCE_DIR, LIST_FILE, TS_FILES (","-separated), FORM (the assembled main window
# form in the build tree, may be empty or not yet built).
# The per-page fragments of the main window form are left out: their texts reach the catalogues
# through the assembled form, once. The keystroke library keeps its own English texts.

set(sources "")
foreach(dir app ui)
  if(EXISTS "${SOURCE_DIR}/${dir}")
    file(GLOB_RECURSE found "${SOURCE_DIR}/${dir}/*.cpp" "${SOURCE_DIR}/${dir}/*.h" "${SOURCE_DIR}/${dir}/*.ui")
    list(APPEND sources ${found})
  endif()
endforeach()
list(FILTER sources EXCLUDE REGEX "/ui/forms/mainwindow/")
# Without the assembled form lupdate would mark every text of the window obsolete.
if(NOT FORM OR NOT EXISTS "${FORM}")
  message(FATAL_ERROR "lupdate: the assembled main window form ('${FORM}') is not built yet; "
                      "build it first, or its texts would be marked obsolete in every catalogue")
endif()
list(APPEND sources "${FORM}")
list(SORT sources)
string(REPLACE ";" "\n" lines "${sources}")
file(WRITE "${LIST_FILE}" "${lines}\n")

string(REPLACE "," ";" ts_files "${TS_FILES}")
execute_process(COMMAND "${LUPDATE}" -locations none -no-obsolete -disable-heuristic sametext -disable-heuristic similartext -disable-heuristic number "@${LIST_FILE}" -ts ${ts_files}
                RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "lupdate failed (${status})")
endif()
