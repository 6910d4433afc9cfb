# Writes the files of web/ into a C++ source, each as one string of escaped bytes, and the table
# of them that server/web_assets.h declares. The build runs it whenever a file of web/ changes:
#   cmake -DWEB_DIR=web -DOUTPUT=web_assets_data.cpp -P scripts/embed-web.cmake
# index.html is served at "/", NAME.html at "/NAME", any other file at "/FILE".
cmake_minimum_required(VERSION 3.25)
file(GLOB files RELATIVE ${WEB_DIR} ${WEB_DIR}/*)
list(SORT files)
set(strings "")
set(table "")
set(index 0)
foreach(name ${files})
  if(IS_DIRECTORY ${WEB_DIR}/${name})
    continue()
  endif()
  get_filename_component(ext ${name} LAST_EXT)
  get_filename_component(stem ${name} NAME_WLE)
  set(path "/${name}")
  if(ext STREQUAL ".html")
    set(type "text/html; charset=utf-8")
    set(path "/${stem}")
    if(stem STREQUAL "index")
      set(path "/")
    endif()
  elseif(ext STREQUAL ".css")
    set(type "text/css; charset=utf-8")
  elseif(ext STREQUAL ".js")
    set(type "text/javascript; charset=utf-8")
  elseif(ext STREQUAL ".svg")
    set(type "image/svg+xml")
  else()
    message(FATAL_ERROR "web/${name}: no content type for ${ext}")
  endif()
  file(READ ${WEB_DIR}/${name} hex HEX)
  string(LENGTH "${hex}" hexLength)
  math(EXPR size "${hexLength} / 2")
  # Every byte escaped, 32 to a line: no escape can run into the text after it.
  string(REGEX REPLACE "([0-9a-f][0-9a-f])" "\\\\x\\1" bytes "${hex}")
  string(REGEX REPLACE "(([\\]x[0-9a-f][0-9a-f]){32})" "\\1\"\n    \"" bytes "${bytes}")
  string(APPEND strings "// web/${name}\nconstexpr char kFile${index}[] =\n    \"${bytes}\";\n\n")
  string(APPEND table
    "    WebAsset{\"${path}\", \"${type}\", std::string_view(kFile${index}, ${size})},\n")
  math(EXPR index "${index} + 1")
endforeach()
set(source "// Written by the build from web/ (scripts/embed-web.cmake); not to be edited.
#include <array>

#include \"server/web_assets.h\"

namespace turnaj::server {

namespace {

${strings}constexpr std::array<WebAsset, ${index}> kAssets{
${table}};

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
