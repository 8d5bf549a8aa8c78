# Runs the placeholder check of the software identity on the values given with -DCODE= and -DNUMMER=.
include(${CMAKE_CURRENT_LIST_DIR}/../XbrlLeverancier.cmake)
vit_xbrl_leverancier_controle("${CODE}" "${NUMMER}")
message(STATUS "controle klaar")
