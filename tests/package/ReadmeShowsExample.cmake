# Fails unless README holds, as a fenced block, each file of EXAMPLE that it quotes: the
# sources, the build, the script and its expected output.
file(READ ${README} readme)
foreach(name ToolbarForm.h ToolbarForm.cpp main.cpp CMakeLists.txt toolbar.script
             toolbar.expected)
    file(READ ${EXAMPLE}/${name} text)
    string(FIND "${readme}" "\n${text}```\n" at)
    if(at EQUAL -1)
        message(SEND_ERROR "README.md does not show ${EXAMPLE}/${name} as it stands")
    endif()
endforeach()
