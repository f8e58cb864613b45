# The programs look for their data in data/ beside them. In the build folder that holds a link to each entry of the
# project's data/, so an edit shows without a build, and next to the links whatever the build generates.
set(ZUV_DATA_DIR ${PROJECT_BINARY_DIR}/data)
file(MAKE_DIRECTORY ${ZUV_DATA_DIR})
file(GLOB entries CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR}/data ${PROJECT_SOURCE_DIR}/data/*)
foreach(entry IN LISTS entries)
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/data/${entry} ${ZUV_DATA_DIR}/${entry} SYMBOLIC)
endforeach()
