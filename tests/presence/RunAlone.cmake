# Emulated, a whole message of 12 MiB takes half of the session's bound of processor time, and a machine busy with other
# tests charges more time for the same work: that row runs alone.
set_tests_properties("presence.OrdinaryXmppTraffic.KeepsTheSessionOpen/AWholeMessageOf12MiB" PROPERTIES RUN_SERIAL TRUE)
