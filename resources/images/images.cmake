# The program's pictures: SVG drawings, one per bitmap number, named in resources/bitmap_files.h.
# include() this file, then
#   - TALLIMER_IMAGES_DIR is the folder and TALLIMER_IMAGE_FILES lists its drawings (for
#     embedding them, e.g. with qt_add_resources);
#   - tallimer_use_images(target) lets the target's code read TALLIMER_IMAGES_DIR as a string.
set(TALLIMER_IMAGES_DIR ${CMAKE_CURRENT_LIST_DIR})
file(GLOB TALLIMER_IMAGE_FILES CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/*.svg)

function(tallimer_use_images target)
    target_compile_definitions(${target} PRIVATE TALLIMER_IMAGES_DIR="${TALLIMER_IMAGES_DIR}")
endfunction()
