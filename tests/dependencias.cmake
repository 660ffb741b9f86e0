# Which folders of src/ may include which: every arrow points from start-up to the
# windows to the core, never back. Run by CTest:
#   cmake -DFONTES=<src> -P dependencias.cmake
# A folder missing from the table, or an include of a folder that its line does not
# name, fails the test with the file and the line.
#
# FOLDER:ALLOWED,ALLOWED,... ("-" for none)
set(setas
    "textos:-"
    "plataforma:textos"
    "model:textos"
    "download:model,plataforma,textos"
    "projectfile:model,textos"
    "report:model,download,projectfile,textos"
    "ui:model,plataforma,textos"
    "editor:ui,model,download,projectfile,report,textos"
    "app:editor,ui,model,textos"
    "cli:model,download,projectfile,plataforma,report,textos"
)

cmake_minimum_required(VERSION 3.21)

if(NOT FONTES)
    message(FATAL_ERROR "FONTES (the src folder) is missing")
endif()

set(pastas)
foreach(seta IN LISTS setas)
    string(REPLACE ":" ";" partes "${seta}")
    list(GET partes 0 pasta)
    list(GET partes 1 permitidas)
    string(REPLACE "," ";" permitidas "${permitidas}")
    list(APPEND pastas ${pasta})
    set(permitidas_${pasta} ${permitidas})
endforeach()

set(erros)
file(GLOB filhos RELATIVE ${FONTES} ${FONTES}/*)
foreach(filho IN LISTS filhos)
    if(IS_DIRECTORY ${FONTES}/${filho} AND NOT filho IN_LIST pastas)
        list(APPEND erros "src/${filho}: folder without a line in the table of tests/dependencias.cmake")
    endif()
endforeach()

foreach(pasta IN LISTS pastas)
    file(GLOB_RECURSE arquivos RELATIVE ${FONTES} ${FONTES}/${pasta}/*.h ${FONTES}/${pasta}/*.cpp)
    foreach(arquivo IN LISTS arquivos)
        file(STRINGS ${FONTES}/${arquivo} linhas REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
        foreach(linha IN LISTS linhas)
            string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]*)\".*" "\\1" incluido "${linha}")
            if(NOT incluido MATCHES "/")
                continue()
            endif()
            string(REGEX REPLACE "/.*" "" destino "${incluido}")
            # A subfolder of its own folder ("documentos/roff.h") is no arrow.
            if(EXISTS ${FONTES}/${pasta}/${destino} OR destino STREQUAL pasta)
                continue()
            endif()
            if(NOT destino IN_LIST permitidas_${pasta})
                list(APPEND erros "src/${arquivo}: includes \"${incluido}\", but ${pasta} may not depend on ${destino}")
            endif()
        endforeach()
    endforeach()
endforeach()

if(erros)
    list(JOIN erros "\n" texto)
    message(FATAL_ERROR "${texto}")
endif()
message(STATUS "Every include of src/ follows the table.")
