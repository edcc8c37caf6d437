-- Deletes one basket line by its key. A key that no longer exists (the line was ordered or
-- deleted from another terminal meanwhile) deletes nothing and is no error.
--
-- @INCKEYNO INT

DELETE FROM tb_sepet WHERE inckeyno = @INCKEYNO;
