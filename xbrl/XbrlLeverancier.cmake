# The software identity the tax authority assigns: while the supplier code or the vendor identifier keeps
# its placeholder, configuring warns, since the authority refuses messages that carry one.
function(vit_xbrl_leverancier_controle code nummer)
  if(code STREQUAL "ONBEKEND" OR nummer STREQUAL "00000000")
    message(WARNING "XBRL: supplier code or vendor identifier is a placeholder "
                    "(VIT_XBRL_LEVERANCIERSCODE, VIT_XBRL_LEVERANCIERSNUMMER); the tax authority assigns both.")
  endif()
endfunction()
