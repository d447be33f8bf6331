# Makes the site's index page from its template and the disk's README: the
# README's first line and its credits, from their heading to the end.
#   cmake -DREADME=… -DTEMPLATE=… -DOUTPUT=… -P make_index.cmake
file(READ ${README} readme)
string(REGEX MATCH "^[^\n]*" kw_issue_line "${readme}")
string(FIND "${readme}" "Credits and licences" credits_at)
if(credits_at LESS 0)
  message(FATAL_ERROR "${README} has no credits")
endif()
string(SUBSTRING "${readme}" ${credits_at} -1 kw_credits)
foreach(text kw_issue_line kw_credits)
  string(REPLACE "&" "&amp;" ${text} "${${text}}")
  string(REPLACE "<" "&lt;" ${text} "${${text}}")
  string(REPLACE ">" "&gt;" ${text} "${${text}}")
endforeach()
string(STRIP "${kw_credits}" kw_credits)
configure_file(${TEMPLATE} ${OUTPUT} @ONLY)
