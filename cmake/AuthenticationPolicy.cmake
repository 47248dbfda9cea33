# The polkit actions that pkexec shows when "Change Protocols" starts the protocol utility: they
# name the installed builds by their absolute paths, so the file is written when the prefix is
# known, at install time (cpack installs under /usr, `cmake --install --prefix` wherever it is told).

set(LUMET_POLKIT_ACTION org.lumet-s4-setup.change-protocols)
set(policy_file ${PROJECT_BINARY_DIR}/${LUMET_POLKIT_ACTION}.policy)
install(CODE "
  set(LUMET_HOMEPAGE_URL \"${LUMET_HOMEPAGE_URL}\")
  file(READ \"${PROJECT_SOURCE_DIR}/assets/protocol-utility-action.xml.in\" action_template)
  set(utility_actions \"\")
  foreach(bits 64 32)
    # The 64-bit build's action carries the plain id.
    set(action_id ${LUMET_POLKIT_ACTION})
    if(bits EQUAL 32)
      string(APPEND action_id -32-bit)
    endif()
    set(utility_path \"\${CMAKE_INSTALL_PREFIX}/${LUMET_PROGRAM_FOLDER}/Protocol\${bits}.ex_\")
    string(CONFIGURE \"\${action_template}\" action @ONLY)
    string(APPEND utility_actions \"\${action}\\n\")
  endforeach()
  configure_file(\"${PROJECT_SOURCE_DIR}/assets/lumet-s4-setup.policy.in\" \"${policy_file}\" @ONLY)
")
install(FILES ${policy_file} DESTINATION ${CMAKE_INSTALL_DATADIR}/polkit-1/actions)
