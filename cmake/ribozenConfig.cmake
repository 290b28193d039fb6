# The package of an installed ribozen: find_package(ribozen CONFIG) gives ribozen::ribozen (the
# structure library) and ribozen::rnaml (the RNAML reader over it), with zlib found here.
include(CMakeFindDependencyMacro)
find_dependency(ZLIB)
include(${CMAKE_CURRENT_LIST_DIR}/ribozenTargets.cmake)
