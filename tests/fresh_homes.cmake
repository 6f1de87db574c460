# cmake -DROOT=<dir> -DTESTS=<name,name,...> -P fresh_homes.cmake
# Removes every test home under ROOT and creates an empty one for each named test.
file(REMOVE_RECURSE "${ROOT}")
string(REPLACE "," ";" tests "${TESTS}")
foreach(name IN LISTS tests)
  foreach(dir .config .local/share .cache)
    file(MAKE_DIRECTORY "${ROOT}/${name}/${dir}")
  endforeach()
  # Qt wants the runtime directory to be the user's alone.
  file(MAKE_DIRECTORY "${ROOT}/${name}/runtime")
  file(CHMOD "${ROOT}/${name}/runtime" DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
endforeach()
