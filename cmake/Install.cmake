# What `cmake --install` places: the library, its headers, the stand-in host, a pkg-config file.

install(TARGETS kiv Kelvar kiv-host
        LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}
        RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY include/kiv TYPE INCLUDE)

# Paths are relative throughout, so that the prefix may be chosen at install time.
file(RELATIVE_PATH libdir_from_bindir ${CMAKE_INSTALL_FULL_BINDIR} ${CMAKE_INSTALL_FULL_LIBDIR})
set_target_properties(kiv-host PROPERTIES INSTALL_RPATH "$ORIGIN/${libdir_from_bindir}")
target_compile_definitions(kiv-host PRIVATE KIV_LIBDIR_FROM_BINDIR="${libdir_from_bindir}")

set(pcdir ${CMAKE_INSTALL_FULL_LIBDIR}/pkgconfig)
file(RELATIVE_PATH includedir_from_pcdir ${pcdir} ${CMAKE_INSTALL_FULL_INCLUDEDIR})
file(RELATIVE_PATH bindir_from_pcdir ${pcdir} ${CMAKE_INSTALL_FULL_BINDIR})
configure_file(cmake/kiv.pc.in kiv.pc @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/kiv.pc DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig)
