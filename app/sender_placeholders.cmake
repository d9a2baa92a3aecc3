# Creates, empty, each sender file of the output folder DIR that is not
# there yet: the program checks at start that they exist. The sender's own
# build replaces them.
foreach(name qv2008d qv2008d.cfg qv2008d.cer)
  if(NOT EXISTS ${DIR}/${name})
    file(TOUCH ${DIR}/${name})
  endif()
endforeach()
