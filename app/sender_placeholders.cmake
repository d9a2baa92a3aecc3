# Copies the sender's configuration file and certificate from sender/ into
# the output folder DIR, beside the sender program that sender/ builds
# there. Both are placeholders while the receiving service's address and
# certificate are not known (see sender/qv2008d.cfg).
foreach(name qv2008d.cfg qv2008d.cer)
  file(COPY_FILE ${CMAKE_CURRENT_LIST_DIR}/../sender/${name} ${DIR}/${name} ONLY_IF_DIFFERENT)
endforeach()
