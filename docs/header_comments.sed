# Our headers are commented with plain "//"; Doxygen reads them as documentation once
# a comment on its own line becomes "///" and one after a member becomes "///<".
s#^([[:space:]]*)//( |$)#\1///\2#
s#([;,{])([[:space:]]+)//( )#\1\2///<\3#
