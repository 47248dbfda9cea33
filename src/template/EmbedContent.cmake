# Turns a form's declared content into a C++ source, with the board picture's stored block put
# in place of its marker. Run at build time: cmake -DCONTENT=.. -DPICTURE=.. -DOUTPUT=.. -DSYMBOL=.. -P
file(READ ${CONTENT} content)
file(READ ${PICTURE} picture)
string(STRIP "${picture}" picture)
string(REPLACE "@BOARD_PICTURE@" "${picture}" content "${content}")
set(delimiter "lumet_content")
file(WRITE ${OUTPUT}.tmp "// Generated from ${CONTENT}; edit that file instead.\n#include <string_view>\n\nextern const std::string_view ${SYMBOL};\nconst std::string_view ${SYMBOL} = R\"${delimiter}(${content})${delimiter}\";\n")
file(COPY_FILE ${OUTPUT}.tmp ${OUTPUT} ONLY_IF_DIFFERENT)
file(REMOVE ${OUTPUT}.tmp)
