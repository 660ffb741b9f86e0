# Windows: the programs in one folder with what they load (Qt's DLLs, the platform
# and style plugins, the compiler's runtime, Qt's texts in Portuguese and the guide),
# an NSIS installer ombrix-VERSION-win64.exe and the same folder as a .zip
# (`cmake --build <build> --target package`). Everything comes from the Qt given to
# the build (CMAKE_PREFIX_PATH) and from the compiler; nothing is looked up at run
# time outside the folder.

# Qt's file of a Qt target: a DLL or a plugin.
function(ombrix_arquivo_qt alvo saida)
    get_target_property(arquivo ${alvo} LOCATION)
    if(NOT arquivo OR NOT EXISTS "${arquivo}")
        message(FATAL_ERROR "${alvo}: arquivo não encontrado no Qt dado (${arquivo})")
    endif()
    set(${saida} ${arquivo} PARENT_SCOPE)
endfunction()

set(dlls_qt)
foreach(modulo Core Gui Widgets SerialPort)
    ombrix_arquivo_qt(Qt6::${modulo} dll)
    list(APPEND dlls_qt ${dll})
endforeach()
ombrix_arquivo_qt(Qt6::QWindowsIntegrationPlugin plataforma_qt)
# The native look: qwindowsvistastyle.dll up to Qt 6.6, qmodernwindowsstyle.dll from 6.7.
if(TARGET Qt6::QModernWindowsStylePlugin)
    ombrix_arquivo_qt(Qt6::QModernWindowsStylePlugin estilo_qt)
else()
    ombrix_arquivo_qt(Qt6::QWindowsVistaStylePlugin estilo_qt)
endif()
get_filename_component(bin_qt ${dll} DIRECTORY)

# The MinGW runtime, as the compiler links it; an official Qt for MinGW also has it in
# its bin folder. MSVC's runtime comes from InstallRequiredSystemLibraries.
set(dlls_runtime)
if(MINGW)
    foreach(nome libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll)
        execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${nome}
                        OUTPUT_VARIABLE arquivo OUTPUT_STRIP_TRAILING_WHITESPACE)
        if(NOT IS_ABSOLUTE "${arquivo}" OR NOT EXISTS "${arquivo}")
            set(arquivo ${bin_qt}/${nome})
        endif()
        if(NOT EXISTS "${arquivo}")
            message(FATAL_ERROR "${nome} não encontrado junto ao compilador nem em ${bin_qt}")
        endif()
        get_filename_component(arquivo ${arquivo} REALPATH)
        list(APPEND dlls_runtime ${arquivo})
    endforeach()
else()
    set(CMAKE_INSTALL_SYSTEM_RUNTIME_DESTINATION .)
    include(InstallRequiredSystemLibraries)
endif()

# Qt's own texts in Portuguese (qtbase_pt_BR.qm): from the Qt given, or else from a
# translations folder of the build machine's Qt (Debian's qt6-translations-l10n),
# which carries the same texts. They go to `translations` beside the programs, where
# start-up looks for them, in the build folder as in the package.
find_file(OMBRIX_TRADUCAO_QT qtbase_pt_BR.qm
          PATHS ${bin_qt}/../translations /usr/share/qt6/translations
          NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH
          DOC "qtbase_pt_BR.qm, os textos do Qt em português")
if(NOT OMBRIX_TRADUCAO_QT)
    message(FATAL_ERROR "qtbase_pt_BR.qm não encontrado: dê -DOMBRIX_TRADUCAO_QT=<caminho>")
endif()
set(pasta_programas ${CMAKE_RUNTIME_OUTPUT_DIRECTORY})
if(NOT pasta_programas)
    set(pasta_programas ${PROJECT_BINARY_DIR})
endif()
add_custom_command(OUTPUT ${pasta_programas}/translations/qtbase_pt_BR.qm
    COMMAND ${CMAKE_COMMAND} -E copy ${OMBRIX_TRADUCAO_QT} ${pasta_programas}/translations/qtbase_pt_BR.qm
    DEPENDS ${OMBRIX_TRADUCAO_QT})
add_custom_target(traducoes_qt ALL DEPENDS ${pasta_programas}/translations/qtbase_pt_BR.qm)

# The folder: programs at its root, as windeployqt lays them out.
install(TARGETS ombrix ombrix-cli RUNTIME DESTINATION .)
install(FILES ${dlls_qt} ${dlls_runtime} DESTINATION .)
# GCC's runtime DLLs come with their debugging sections (libstdc++-6.dll: 23 MB, 2 MB
# without them).
if(dlls_runtime AND CMAKE_STRIP)
    foreach(dll ${dlls_runtime})
        get_filename_component(nome ${dll} NAME)
        install(CODE "execute_process(COMMAND \"${CMAKE_STRIP}\" --strip-debug \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${nome}\" COMMAND_ERROR_IS_FATAL ANY)")
    endforeach()
endif()
install(FILES ${plataforma_qt} DESTINATION platforms)
install(FILES ${estilo_qt} DESTINATION styles)
install(FILES ${OMBRIX_TRADUCAO_QT} DESTINATION translations)
# Qt's paths from the folder itself, never from where Qt was built.
install(FILES ${PROJECT_SOURCE_DIR}/packaging/qt.conf DESTINATION .)
install(FILES LICENSE DESTINATION . RENAME LICENSE.txt)
# The libraries of others that go with the programs, with their licences: Qt's (LGPL
# 3, which the GPL 3 completes) and those of the code Qt carries, the compiler's
# runtime. The list is that of the Qt 6.6 the Windows build is made with (its
# src/3rdparty); another Qt may carry other versions.
string(REGEX MATCH "^[0-9]+\\.[0-9]+" QT_VERSAO_CURTA "${Qt6_VERSION}")
configure_file(${PROJECT_SOURCE_DIR}/packaging/licencas/TERCEIROS.txt.in ${PROJECT_BINARY_DIR}/licencas/TERCEIROS.txt
               @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/licencas/TERCEIROS.txt ${PROJECT_SOURCE_DIR}/packaging/licencas/LGPL-3.0.txt
              ${PROJECT_SOURCE_DIR}/packaging/licencas/GPL-3.0.txt
        DESTINATION licencas)
# The installer's licence page: the program's licence and where the others are (UTF-8
# with its mark, which NSIS needs to show the accents).
file(READ ${PROJECT_SOURCE_DIR}/LICENSE LICENCA_MIT)
configure_file(${PROJECT_SOURCE_DIR}/packaging/licenca-do-instalador.txt.in
               ${PROJECT_BINARY_DIR}/licenca-do-instalador.txt @ONLY NEWLINE_STYLE CRLF)

set(CPACK_GENERATOR NSIS ZIP)
set(CPACK_PACKAGE_NAME ombrix)
set(CPACK_PACKAGE_VENDOR "Ombrix")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Configuração da placa de cenas Ombrix")
set(CPACK_PACKAGE_FILE_NAME ombrix-${PROJECT_VERSION}-win64)
set(CPACK_PACKAGE_INSTALL_DIRECTORY Ombrix)
set(CPACK_PACKAGE_INSTALL_REGISTRY_KEY Ombrix)
# The Start menu: "Ombrix" opens the window, with the program's own icon.
set(CPACK_PACKAGE_EXECUTABLES ombrix Ombrix)
set(CPACK_NSIS_EXECUTABLES_DIRECTORY .)
set(CPACK_NSIS_INSTALL_ROOT "$PROGRAMFILES64")
# A 64-bit installer, like the programs it carries (NSIS 3: the amd64-unicode stubs).
set(CPACK_NSIS_DEFINES "Target amd64-unicode")
# The installer's title and the Start menu folder.
set(CPACK_NSIS_PACKAGE_NAME "Ombrix")
set(CPACK_NSIS_DISPLAY_NAME "Ombrix ${PROJECT_VERSION}")
set(CPACK_NSIS_MUI_ICON ${PROJECT_SOURCE_DIR}/packaging/ombrix.ico)
set(CPACK_NSIS_MUI_UNIICON ${PROJECT_SOURCE_DIR}/packaging/ombrix.ico)
set(CPACK_NSIS_INSTALLED_ICON_NAME ombrix.exe)
set(CPACK_NSIS_MODIFY_PATH OFF)
set(CPACK_NSIS_MANIFEST_DPI_AWARE ON)
set(CPACK_NSIS_URL_INFO_ABOUT "https://ombrix.invalid")
set(CPACK_NSIS_CONTACT "equipe@ombrix.invalid")
# CPack's uninstaller removes Software\Ombrix\Ombrix but not the vendor's key above it.
# (Backslashes doubled and single quotes: CPack writes the text into its configuration
# as it stands.)
set(CPACK_NSIS_EXTRA_UNINSTALL_COMMANDS [[
  DeleteRegKey SHCTX 'Software\\Ombrix\\Ombrix'
  DeleteRegKey /ifempty SHCTX 'Software\\Ombrix'
]])
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_BINARY_DIR}/licenca-do-instalador.txt)
set(CPACK_STRIP_FILES ON)
include(CPack)
