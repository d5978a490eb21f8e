# cmake -D OUTPUT=FILE -D INPUTS="A;B" -P Concatenate.cmake: FILE holds text file A, then B.
file(WRITE ${OUTPUT} "")
foreach(input IN LISTS INPUTS)
    file(READ ${input} content)
    file(APPEND ${OUTPUT} "${content}")
endforeach()
