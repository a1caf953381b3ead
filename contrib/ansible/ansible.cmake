# SPDX-License-Identifier: GPL-3.0-or-later
# The Ansible module run for real: a playbook against localhost over temporary server folders
# (ansible-core comes with `make test`; without it the test is skipped).
add_test(NAME ansible_module COMMAND sh ${CMAKE_SOURCE_DIR}/contrib/ansible/tests/run.sh $<TARGET_FILE:vantrim>)
set_tests_properties(ansible_module PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 300)
