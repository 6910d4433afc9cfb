# Writes the files of web/ into a C++ source, one byte array each, and the table of them that
# server/web_assets.h declares: run by the build (cmake -P) whenever a file of web/ changes.
#   cmake -DWEB_DIR=... -DOUTPUT=... -P embed_web.cmake
file(GLOB files RELATIVE ${WEB_DIR} ${WEB_DIR}/*)
list(SORT files)
set(arrays "")
set(table "")
set(index 0)
foreach(name ${files})
  if(IS_DIRECTORY ${WEB_DIR}/${name})
    continue()
  endif()
  get_filename_component(ext ${name} LAST_EXT)
  get_filename_component(stem ${name} NAME_WLE)
  if(ext STREQUAL ".html")
    set(type "text/html; charset=utf-8")
    if(stem STREQUAL "index")
      set(path "/")
    else()
      set(path "/${stem}")
    endif()
  elseif(ext STREQUAL ".css")
    set(type "text/css; charset=utf-8")
    set(path "/${name}")
  elseif(ext STREQUAL ".js")
    set(type "text/javascript; charset=utf-8")
    set(path "/${name}")
  elseif(ext STREQUAL ".svg")
    set(type "image/svg+xml")
    set(path "/${name}")
  else()
    message(FATAL_ERROR "web/${name}: no content type for ${ext}")
  endif()
  file(READ ${WEB_DIR}/${name} hex HEX)
  string(LENGTH "${hex}" hexLength)
  math(EXPR size "${hexLength} / 2")
  string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
  string(REGEX REPLACE "((0x[0-9a-f][0-9a-f],){16})" "\\1\n    " bytes "${bytes}")
  string(APPEND arrays "// web/${name}\nconstexpr char kFile${index}[] = {\n    ${bytes}0};\n\n")
  string(APPEND table
    "    {\"${path}\", \"${type}\", std::string_view(kFile${index}, ${size})},\n")
  math(EXPR index "${index} + 1")
endforeach()
set(source "// Written by the build from web/ (cmake/embed_web.cmake); not to be edited.
#include \"server/web_assets.h\"

#include <array>

namespace turnaj::server {

namespace {

${arrays}constexpr std::array<WebAsset, ${index}> kAssets{{
${table}}};

}  // namespace

std::span<const WebAsset> webAssets() { return kAssets; }

}  // namespace turnaj::server
")
# Rewritten only when it changes, so that an unchanged web/ rebuilds nothing.
if(EXISTS ${OUTPUT})
  file(READ ${OUTPUT} old)
  if(old STREQUAL source)
    return()
  endif()
endif()
file(WRITE ${OUTPUT} "${source}")
