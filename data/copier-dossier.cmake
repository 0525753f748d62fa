# cmake -DSOURCE=<folder> -DCIBLE=<folder> [-DECRASER=ON] -P copier-dossier.cmake
# Copies every file below SOURCE into CIBLE, keeping sub-folders. A missing SOURCE
# copies nothing. Without ECRASER a file already in CIBLE is kept as it is: the
# pictures of photos/ are the user's once the program runs.
if(NOT DEFINED SOURCE OR NOT DEFINED CIBLE)
  message(FATAL_ERROR "copier-dossier.cmake: SOURCE et CIBLE sont nécessaires")
endif()
if(NOT IS_DIRECTORY "${SOURCE}")
  return()
endif()
file(MAKE_DIRECTORY "${CIBLE}")
file(GLOB_RECURSE fichiers RELATIVE "${SOURCE}" LIST_DIRECTORIES false "${SOURCE}/*")
foreach(fichier IN LISTS fichiers)
  set(cible "${CIBLE}/${fichier}")
  if(ECRASER)
    get_filename_component(dossier "${cible}" DIRECTORY)
    file(MAKE_DIRECTORY "${dossier}")
    execute_process(COMMAND "${CMAKE_COMMAND}" -E copy_if_different "${SOURCE}/${fichier}" "${cible}"
                    RESULT_VARIABLE rc)
    if(NOT rc EQUAL 0)
      message(FATAL_ERROR "Copie impossible : ${SOURCE}/${fichier}")
    endif()
  elseif(NOT EXISTS "${cible}")
    get_filename_component(dossier "${cible}" DIRECTORY)
    file(COPY "${SOURCE}/${fichier}" DESTINATION "${dossier}")
  endif()
endforeach()
