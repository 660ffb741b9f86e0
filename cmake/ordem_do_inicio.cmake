# The functions that run from the start to the first paint of the main window
# (src/app/funcoes_do_inicio.txt, written by scripts/ordem_do_inicio.sh) are laid side
# by side in the program. The system maps a program's pages in blocks around each one
# the program touches; with the start-up's code spread over the whole program, the
# start mapped all of it. This needs each function in a section of its own and gold's
# ordering file. Other linkers, Windows and the sanitizer builds link as usual.
option(OMBRIX_ORDENAR_INICIO "Lay the start-up's functions side by side (gold)" ON)
set(OMBRIX_FUNCOES_DO_INICIO ${PROJECT_SOURCE_DIR}/src/app/funcoes_do_inicio.txt)
set(OMBRIX_COM_ORDEM OFF)
if(OMBRIX_ORDENAR_INICIO AND NOT WIN32 AND NOT OMBRIX_SANITIZERS AND NOT OMBRIX_FUZZ
   AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    include(CheckLinkerFlag)
    check_linker_flag(CXX "-fuse-ld=gold" OMBRIX_TEM_GOLD)
    if(OMBRIX_TEM_GOLD)
        set(OMBRIX_COM_ORDEM ON)
        add_compile_options(-ffunction-sections)
    endif()
endif()

# Links `target` with the start-up's functions first, when the build can.
function(ombrix_ordenar_inicio target)
    if(OMBRIX_COM_ORDEM)
        target_link_options(${target} PRIVATE -fuse-ld=gold
                            "LINKER:--section-ordering-file,${OMBRIX_FUNCOES_DO_INICIO}")
        set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${OMBRIX_FUNCOES_DO_INICIO})
    endif()
endfunction()
